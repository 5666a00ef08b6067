#include "platform/shell/Window.h"

#include "platform/Runtime.h"

#include <algorithm>

namespace pellamor {

Window& Window::instance() {
    return service<Window>();
}

void Window::resize(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    dispatch(Event::RESIZE);
}

void Window::setFullScreen(bool full) {
    _fullScreen = full;
}

void Window::setKeepAwake(bool awake) {
    _keepAwake = awake;
}

}  // namespace pellamor
