/*
 * Turns script lines into touches, keys and text. Commands with a NAME find the object and aim at
 * it with the screen helpers; taps and swipes then go to the pointer helpers, while keys, typing
 * and hovering go to `Input` and step a frame so that the app takes them in. `monkey` plays at
 * random from the session's own draws, whose order has to stay fixed for a seed to repeat a run.
 */
#include "drive/Commands.h"
#include "drive/Pointer.h"
#include "drive/Screen.h"
#include "drive/Session.h"
#include "platform/input/Input.h"

namespace pellamor::drive {
namespace {

constexpr float SWIPE_DISTANCE = 240;
constexpr double MONKEY_BUTTON_SHARE = 0.7;
constexpr double MONKEY_LONGEST_PAUSE = 0.4;

void swipe(Session& session, const Arguments& arguments) {
    // The stage's y grows downward, so "up" is negative. From (400, 300) a swipe left ends at
    // (160, 300).
    const auto direction =
        choose<Point>(arguments[1], {{"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, -1}}, {"down", {0, 1}}});
    const Point from = aimAt(shown(arguments[0]));
    drag(session, from, from + direction * SWIPE_DISTANCE);
}

void pressKey(Session& session, const Arguments& arguments) {
    const auto key = choose<Key>(arguments[0], {{"space", Key::Space},
                                                {"enter", Key::Enter},
                                                {"escape", Key::Escape},
                                                {"backspace", Key::Backspace},
                                                {"left", Key::Left},
                                                {"right", Key::Right}});
    Input::instance().keyDown(key);
    // A frame between press and release lets the app see the key held; the second lets it see the
    // release.
    session.step();
    Input::instance().keyUp(key);
    session.step();
}

Point monkeyTarget(RandomSource& random, const std::vector<DisplayObject*>& buttons) {
    // With no button live, `&&` skips the draw and the point is anywhere on the stage. Otherwise
    // about 7 taps in 10 are aimed at a button.
    if (!buttons.empty() && random.next() < MONKEY_BUTTON_SHARE) {
        return aimAt(*buttons[random.index(buttons.size())]);
    }
    // Braces fix the order of the draws, x before y; as arguments of a function call they could
    // swap.
    return {static_cast<float>(random.index(stage().stageWidth())),
            static_cast<float>(random.index(stage().stageHeight()))};
}

void monkey(Session& session, const Arguments& arguments) {
    RandomSource& random = session.monkeyRandom();
    StuckWatch stuck;
    // The end is tested between taps only, so the last tap and its pause may run past it.
    for (const double end = Runtime::current().elapsed() + arguments.number(0); Runtime::current().elapsed() < end;) {
        // Gathered anew for each tap, as stepping may have removed an object.
        const std::vector<DisplayObject*> buttons = liveButtons();
        stuck.check(!buttons.empty());
        tapAt(session, monkeyTarget(random, buttons));
        session.wait(random.between(0, MONKEY_LONGEST_PAUSE));
    }
}

}  // namespace

void addInputCommands(Commands& commands) {
    // A covered object is tapped at its middle, so the touch goes to what lies on top.
    commands.add("tap NAME",
                 [](Session& session, const Arguments& arguments) { tapAt(session, aimAt(shown(arguments[0]))); });
    // Finding nothing live is no failure here, which suits a popup that may or may not come.
    commands.add("tap-if NAME", [](Session& session, const Arguments& arguments) {
        if (DisplayObject* button = findLive(arguments[0])) {
            tapAt(session, aimAt(*button));
        }
    });
    commands.add("tap-at X Y", [](Session& session, const Arguments& arguments) {
        tapAt(session, {static_cast<float>(arguments.number(0)), static_cast<float>(arguments.number(1))});
    });
    commands.add("hold NAME SECONDS", [](Session& session, const Arguments& arguments) {
        tapAt(session, aimAt(shown(arguments[0])), arguments.number(1));
    });
    commands.add("hover NAME", [](Session& session, const Arguments& arguments) {
        Input::instance().move(aimAt(shown(arguments[0])));
        session.step();
    });
    commands.add("swipe NAME left|right|up|down", swipe);
    commands.add("key space|enter|escape|backspace|left|right", pressKey);
    commands.add("type TEXT...", [](Session& session, const Arguments& arguments) {
        Input::instance().type(arguments.textFrom(0));
        session.step();
    });
    commands.add("monkey SECONDS", monkey);
}

}  // namespace pellamor::drive
