#pragma once

#include "platform/render/gl/Renderer.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace pellamor {

/// A window of the system, its OpenGL ES context and the renderer that draws on it.
class Surface {
public:
    struct Pixels {
        int width = 0;
        int height = 0;
    };

    /// Both throw, with one clear line, when there is no display or no context to be had.
    static std::unique_ptr<Surface> onScreen(const std::string& title, Pixels size);
    /// Needs no display, whatever the environment says.
    static std::unique_ptr<Surface> offScreen(Pixels size);

    SDL_Window* window() const { return _window.get(); }
    gl::Renderer& renderer() { return *_renderer; }
    Pixels pixels() const;
    /// From the system's window coordinates, which on a high-density display are coarser than pixels.
    Point toPixels(Point point) const;

    /// Draws the stage and shows it.
    void present(Stage& stage);
    /// Replaces a lost context. Textures come back as they are drawn.
    void renewContext();

private:
    /// Keeps the system's video running.
    class Video {
    public:
        explicit Video(bool offScreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Surface(const std::string& title, Pixels size, bool offScreen);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<gl::Renderer> _renderer;
};

}  // namespace pellamor
