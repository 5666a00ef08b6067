#pragma once

#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/shell/Surface.h"
#include "platform/shell/Window.h"

#include <thread>

namespace pellamor {

/// A stage that fills a window without a display.
struct Screen {
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    Screen() {
        // A software renderer gets every core, as it does in a real window.
        setenv("LP_NUM_THREADS", std::to_string(std::thread::hardware_concurrency()).c_str(), 0);
        Window::instance().resize(WIDTH, HEIGHT);
        stage.setStageSize(WIDTH, HEIGHT);
        stage.setViewport({0, 0, WIDTH, HEIGHT});
    }

    static gl::Renderer& renderer() { return Window::instance().surface().renderer(); }
    void draw() { renderer().drawToWindow(stage, WIDTH, HEIGHT); }

    Runtime runtime{1};
    Stage& stage = Stage::instance();
};

}  // namespace pellamor
