/*
 * Holds the size and the full-screen and keep-awake wishes from the start, and applies them to a
 * real window once `open` has made one. `run` needs that window and hands its surface to
 * `MainLoop`. For a `capture` without one, `surface` makes an off-screen surface on first use and
 * keeps it until `open` replaces it.
 */
#include "platform/shell/Window.h"

#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/shell/Application.h"
#include "platform/shell/MainLoop.h"
#include "platform/shell/Surface.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace pellamor {

Window::Window() = default;

Window::~Window() = default;

Window& Window::instance() {
    return service<Window>();
}

void Window::resize(int width, int height) {
    if (_open) {
        SDL_SetWindowSize(_surface->window(), width, height);
    } else {
        setSize(width, height);
    }
}

void Window::setFullScreen(bool full) {
    // While closed, the wish is just noted for `open` to apply. Once open, the flag follows if SDL
    // agreed, so a refused switch leaves it as it was.
    if (!_open || SDL_SetWindowFullscreen(_surface->window(), full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        _fullScreen = full;
    }
}

void Window::setKeepAwake(bool awake) {
    _keepAwake = awake;
    if (_open && awake) {
        SDL_DisableScreenSaver();
    } else if (_open) {
        SDL_EnableScreenSaver();
    }
}

void Window::open(const std::string& title) {
    if (_open) {
        return;
    }
    _surface.reset();
    _surface = Surface::onScreen(title, {_width, _height});
    // Set after `onScreen`, so that a throw there leaves the window closed, and before the two
    // setters below, which reach SDL only while this is true.
    _open = true;
    MainLoop::catchSignals();
    setFullScreen(_fullScreen);
    setKeepAwake(_keepAwake);
    followSurface();
}

void Window::run() {
    if (!_open) {
        throw std::logic_error("The window has not been opened");
    }
    runLogged("running the window", [this] { MainLoop(*_surface).run(); });
    SDL_HideWindow(_surface->window());
    Application::instance().exit();
}

Bitmap Window::capture() {
    return surface().renderer().capture(Stage::instance(), _width, _height);
}

int Window::drawCalls() const {
    return _surface ? _surface->renderer().drawCalls() : 0;
}

Surface& Window::surface() {
    if (!_surface) {
        _surface = Surface::offScreen({_width, _height});
    }
    return *_surface;
}

void Window::setSize(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    dispatch(Event::RESIZE);
}

void Window::followSurface() {
    // On a high-density display a window asked for at 1280 may be 2560 pixels wide; `_width` then
    // becomes 2560 and `RESIZE` goes out.
    if (const auto [width, height] = _surface->pixels(); width != _width || height != _height) {
        setSize(width, height);
    }
}

}  // namespace pellamor
