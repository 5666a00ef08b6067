#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/render/Bitmap.h"

#include <string>

namespace pellamor {

class Surface;

/// The surface that the stage is drawn on. It dispatches `Event::RESIZE`; clicks are `Input::CLICK`.
/// Until it is opened it is only a size, which is all that tests and scripted play need.
class Window : public EventDispatcher {
public:
    Window();
    ~Window() override;
    static Window& instance();

    /// In pixels. To the app this is the device's whole screen.
    int width() const { return _width; }
    int height() const { return _height; }
    /// An open window asks the system, and has its new size once the system agrees.
    void resize(int width, int height);

    bool isFullScreen() const { return _fullScreen; }
    void setFullScreen(bool full);
    void setKeepAwake(bool awake);

    /// Shows a real window of the current size. Throws, with one clear line, when there is no display or GL context.
    void open(const std::string& title);
    /// Feeds input, steps the runtime and draws, until the window is closed or a signal ends the app.
    /// It ends with `Application::exit`.
    void run();

    /// Draws the stage and reads it back; without an open window, through a context that needs no display.
    Bitmap capture();
    /// How many draw calls the last drawn frame took.
    int drawCalls() const;
    /// What is drawn on: the open window, or else one that needs no display.
    Surface& surface();

private:
    friend class MainLoop;

    void setSize(int width, int height);
    void followSurface();

    std::unique_ptr<Surface> _surface;
    int _width = 1280;
    int _height = 720;
    bool _open = false;
    bool _fullScreen = false;
    bool _keepAwake = false;
};

}  // namespace pellamor
