/*
 * Opens a real window on SDL's offscreen driver and queues system events before window.run() works
 * through them up to the quit event. Listeners note in heard what reaches the stage and the
 * application, and the tests compare that list in order. The pacer, which turns frame times into
 * whole logic steps, is tested without a window.
 */
#include "platform/display/Quad.h"
#include "platform/input/Input.h"
#include "platform/shell/Application.h"
#include "platform/shell/StepPacer.h"
#include "support/DrawingTest.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

namespace pellamor {
namespace {

using testing::ElementsAre;

/// A really opened window that needs no display, and that is fed the system's events by hand.
class WindowTest : public DrawingTest {
protected:
    WindowTest() {
        // Has to come before the window opens, as SDL reads the variable when its video part
        // starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window.resize(400, 200);
        // The stage covers 200 pixels in the middle of a window 400 wide. Its 100 units are thus
        // two pixels each and begin at x = 100.
        stage.setViewport({100, 0, 200, 200});
        window.open("Test");
        for (const EventType type : {Application::ACTIVATE, Application::DEACTIVATE, Application::EXITING}) {
            Application::instance().on(type, &stage, [=, this] { heard.emplace_back(type); });
        }
    }

    static void send(SDL_Event event) { SDL_PushEvent(&event); }
    static void sendWindow(SDL_WindowEventID what) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
        // Puts the event straight into the queue, past the filters and watchers that SDL_PushEvent
        // would call.
        SDL_PeepEvents(&event, 1, SDL_ADDEVENT, 0, 0);
    }
    static void sendKey(SDL_Keycode code, bool repeat) {
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}});
    }

    void runToTheEnd() {
        // The quit event is queued last, so all that was sent before it is handled before the run
        // ends.
        send({.type = SDL_QUIT});
        window.run();
    }

    std::vector<std::string> heard;
};

TEST_F(WindowTest, PointersArriveInStageUnitsAndAHeldSpaceBarOnlyOnce) {
    stage.add<Quad>(100, 100).on(TouchEvent::TOUCH, &stage, [this](const TouchEvent& event) {
        const Touch& touch = event.touch();
        // The names stand in the order of the phase's values, by which they are looked up.
        const std::array phases{"hover", "began", "moved", "ended", "cancelled"};
        heard.push_back(fmt::format("{} {} {},{}", touch.id == Input::MOUSE ? "mouse" : "finger",
                                    phases.at(static_cast<int>(touch.phase)), touch.position.x, touch.position.y));
    });
    stage.on(KeyEvent::KEY_DOWN, &stage,
             [this](const KeyEvent& event) { heard.emplace_back(event.key == Key::Space ? "space" : "backspace"); });

    // The right button leaves no trace in heard. The left one at 120, 40 arrives at (120 - 100) /
    // 2 = 10 and 40 / 2 = 20.
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 120, .y = 40}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 120, .y = 40}});
    sendWindow(SDL_WINDOWEVENT_LEAVE);
    // SDL gives fingers as fractions of the window: 0.5 of 400 is pixel 200, which is 50 on the
    // stage, and 0.25 of 200 is pixel 50, which is 25.
    send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .x = 0.5F, .y = 0.25F}});
    // SDL also reports a touch as a mouse press under this id. It has to be dropped, or one finger
    // would count as two pointers.
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT, .x = 200}});
    send({.tfinger = {.type = SDL_FINGERUP, .touchId = 1, .x = 0.5F, .y = 0.25F}});
    sendKey(SDLK_SPACE, false);
    // A repeated space is swallowed, while a repeated backspace gets through, so that holding it
    // goes on deleting.
    sendKey(SDLK_SPACE, true);
    sendKey(SDLK_BACKSPACE, true);
    runToTheEnd();

    EXPECT_THAT(heard, ElementsAre("mouse began 10,20", "mouse cancelled 10,20", "finger began 50,25",
                                   "finger ended 50,25", "space", "backspace", "exiting"));
}

TEST_F(WindowTest, MinimisingDeactivatesButLosingTheFocusDoesNot) {
    // Losing the focus and being restored while active change nothing. Hidden and minimised
    // together give a single deactivate, and only the last restore activates again.
    for (const auto what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_HIDDEN,
                            SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        sendWindow(what);
    }
    runToTheEnd();
    EXPECT_THAT(heard, ElementsAre("deactivate", "activate", "exiting"));
}

TEST_F(WindowTest, StepsWhileMinimisedUntilASignalEndsTheApp) {
    sendWindow(SDL_WINDOWEVENT_MINIMIZED);
    // The delay runs on the stage's time, so the signal comes only if the stage goes on stepping
    // while minimised. Otherwise the run would not end.
    stage.delay(0.1, [] { std::raise(SIGTERM); });
    window.run();
    // However the run has ended, exiting must be heard only once.
    Application::instance().exit();
    EXPECT_THAT(heard, ElementsAre("deactivate", "exiting"));
}

TEST(StepPacer, KeepsTheRateOnAnyDisplayAndDropsALongHitch) {
    for (const int rate : {30, 60, 75, 144}) {
        StepPacer pacer;
        int steps = 0;
        // Ten seconds of frames must give 600 steps at any rate: about two a frame at 30 Hz, and
        // at 144 Hz none in more than half of the 1440 frames.
        for (int frame = 0; frame < 10 * rate; ++frame) {
            steps += pacer.stepsFor(1.0 / rate);
        }
        EXPECT_NEAR(steps, 600, 1) << rate;
    }

    StepPacer pacer;
    // The rest of the hour is dropped. Were it carried over, the frames below would give more than
    // one step each while catching up.
    EXPECT_EQ(pacer.stepsFor(3600), StepPacer::MAX_STEPS);
    for (const double jitter : {-0.002, 0.003, -0.003, 0.002}) {
        EXPECT_EQ(pacer.stepsFor(Runtime::STEP + jitter), 1);
    }
}

}  // namespace
}  // namespace pellamor
