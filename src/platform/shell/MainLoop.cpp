/*
 * Drives the app: each turn handles the waiting events, runs as many fixed steps as the elapsed
 * time calls for, draws if there is something to show, and sleeps until the next step is due.
 * Input goes to `InputRelay` first, and what it declines is treated as a window or lifecycle
 * event. `_active` and `_idle` change only through their setters, which dispatch on a real change
 * alone. The loop ends on a quit event, a caught signal or a call to `Application::exit`.
 */
#include "platform/shell/MainLoop.h"

#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/shell/Application.h"
#include "platform/shell/Surface.h"
#include "platform/shell/Window.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace pellamor {

namespace {

using Seconds = std::chrono::duration<double>;

constexpr double IDLE_AFTER_SECONDS = 300;
/// A minimised app wakes seldom, but often enough to make up every step.
constexpr double INACTIVE_REST_SECONDS = (StepPacer::MAX_STEPS - 1) * Runtime::STEP;

// The handlers only set this flag, as little else is allowed inside a signal handler; `run` looks
// at it once per turn.
std::atomic<bool> signalled = false;

}  // namespace

// Creating the hand cursor may fail and give null, in which case `draw` stays with the default
// one.
MainLoop::MainLoop(Surface& surface)
    : _surface(surface), _input(surface), _hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor) {}

void MainLoop::catchSignals() {
    signalled = false;
    struct sigaction action {};
    action.sa_handler = [](int) { signalled = true; };
    // A supervisor sends SIGTERM to the process and again to its group, and the repeat must not cut the last save
    // short.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    // Unlike SIGTERM, SIGINT is caught only once: the handler is removed as it fires, so a second
    // Ctrl+C ends the process at once, even while `exit` is waiting for requests.
    action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
    sigaction(SIGINT, &action, nullptr);
}

void MainLoop::run() {
    Runtime& runtime = Runtime::current();
    auto lastFrame = std::chrono::steady_clock::now();
    while (!_closed && !signalled && !Application::instance().isExiting()) {
        // The queue is drained before the steps, so that they see the latest input. After a quit,
        // the events behind it are left alone.
        for (SDL_Event event; !_closed && SDL_PollEvent(&event);) {
            handle(event);
        }

        const auto now = std::chrono::steady_clock::now();
        Application::instance().deliverInvocations();
        _network.poll(Seconds(now.time_since_epoch()).count());
        // `lastFrame` moves on in the same expression, so no time is lost or counted twice between
        // turns.
        const int steps = _pacer.stepsFor(Seconds(now - std::exchange(lastFrame, now)).count());
        for (int step = 0; step < steps; ++step) {
            runtime.step();
        }
        setIdle(runtime.elapsed() - _lastInputAt >= IDLE_AFTER_SECONDS);
        // A minimised app keeps stepping but is not drawn. Without a new step the picture would
        // not have moved on either.
        if (_active && steps > 0) {
            draw();
        }
        // Counted from `now`, so the work of this turn comes out of the rest: with 16 ms to the
        // next step and 10 ms spent, 6 ms of sleep remain. If the work took longer, this returns
        // at once.
        std::this_thread::sleep_until(now + Seconds(_active ? _pacer.secondsToNextStep() : INACTIVE_REST_SECONDS));
    }
}

void MainLoop::handle(const SDL_Event& event) {
    if (_input.relay(event)) {
        // Idleness is measured on the runtime's own clock, the one that `run` compares with. The
        // event has already reached `Input` when `USER_PRESENT` goes out.
        _lastInputAt = Runtime::current().elapsed();
        setIdle(false);
        return;
    }
    switch (event.type) {
    case SDL_QUIT:
        _closed = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        setActive(event.type == SDL_APP_DIDENTERFOREGROUND);
        break;
    case SDL_RENDER_DEVICE_RESET:
        _surface.renewContext();
        break;
    default:
        break;
    }
}

void MainLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Window::instance().followSurface();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        setActive(false);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        setActive(true);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        Input::instance().cancelAll();
        break;
    default:
        break;
    }
}

void MainLoop::setActive(bool active) {
    // Several system events can report one change: a window that is minimised and then hidden
    // still dispatches `DEACTIVATE` just once.
    if (std::exchange(_active, active) == active) {
        return;
    }
    if (!active) {
        // A press held while the app goes away may never see its release, so it is ended before
        // listeners hear of the change.
        Input::instance().cancelAll();
    }
    Application::instance().dispatch(active ? Application::ACTIVATE : Application::DEACTIVATE);
}

void MainLoop::setIdle(bool idle) {
    if (std::exchange(_idle, idle) != idle) {
        Application::instance().dispatch(idle ? Application::USER_IDLE : Application::USER_PRESENT);
    }
}

void MainLoop::draw() {
    SDL_Cursor* cursor = _hand && Input::instance().cursor() == Cursor::Hand ? _hand.get() : SDL_GetDefaultCursor();
    // Compared with the cursor in use, so SDL is called only when it has to change.
    if (cursor != SDL_GetCursor()) {
        SDL_SetCursor(cursor);
    }
    runLogged("drawing", [this] { _surface.present(Stage::instance()); });
}

}  // namespace pellamor
