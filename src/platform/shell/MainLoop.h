#pragma once

#include "platform/shell/InputRelay.h"
#include "platform/shell/NetworkWatch.h"
#include "platform/shell/StepPacer.h"

#include <memory>

struct SDL_Cursor;
struct SDL_WindowEvent;

namespace pellamor {

/// Runs the app in an open window: events in, fixed steps, a picture out, and a rest until the next step is due.
class MainLoop {
public:
    explicit MainLoop(Surface& surface);

    /// From now on SIGTERM and SIGINT end the loop instead of the process. A second SIGINT is not caught.
    static void catchSignals();
    /// Returns when the window is closed, a signal has come or the app is exiting.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void setActive(bool active);
    void setIdle(bool idle);
    void draw();

    Surface& _surface;
    InputRelay _input;
    StepPacer _pacer;
    NetworkWatch _network;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> _hand;
    double _lastInputAt = 0;
    bool _active = true;
    bool _idle = false;
    bool _closed = false;
};

}  // namespace pellamor
