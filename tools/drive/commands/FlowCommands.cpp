/*
 * Adds the commands that let time pass and the blocks that steer a script. The waits on a NAME
 * share `waitFor`, which plays frames until a test of the screen holds or the time is up. The
 * blocks give a condition instead of an action, and the script runner asks it before each pass.
 * Times are game seconds, except in `skip`, which moves the date and time without playing.
 */
#include "drive/Commands.h"
#include "drive/Pointer.h"
#include "drive/Screen.h"
#include "drive/Session.h"

#include <cmath>
#include <string>

namespace pellamor::drive {
namespace {

constexpr double PLAY_THROUGH_PATIENCE = 300;
constexpr double SECONDS_BETWEEN_TAPS = 0.25;

/// A command "NAME [SECONDS]" that waits for something to be true of NAME. `explain` tells why it is not, if given.
Commands::Action waitFor(bool (*holds)(const std::string& name), const char* complaint,
                         std::string (*explain)(std::string_view name) = nullptr) {
    // Captured by value, since the action runs after this function has returned.
    return [=](Session& session, const Arguments& arguments) {
        const double seconds = arguments.numberOr(1, Session::PATIENCE);
        // Tested before the first frame, so the command plays nothing when it holds already.
        if (!session.waitUntil([&] { return holds(arguments[0]); }, seconds)) {
            fail("'{}' {} after {} s{}", arguments[0], complaint, seconds,
                 explain ? ": " + explain(arguments[0]) : std::string());
        }
    };
}

void playUntil(Session& session, const Arguments& arguments) {
    const double seconds = arguments.numberOr(2, PLAY_THROUGH_PATIENCE);
    const double deadline = Runtime::current().elapsed() + seconds;
    // NAME is looked for first, so nothing is tapped when it is live already.
    while (!findLive(arguments[0])) {
        if (Runtime::current().elapsed() >= deadline) {
            fail("'{}' takes no taps after {} s of tapping '{}': {}", arguments[0], seconds, arguments[1],
                 whyNotLive(arguments[0]));
        }
        // Looked up again on each pass, since a frame may remove the object. With none live, the
        // pass only waits.
        if (DisplayObject* button = findLive(arguments[1])) {
            tapAt(session, aimAt(*button));
        }
        session.wait(SECONDS_BETWEEN_TAPS);
    }
}

}  // namespace

void addFlowCommands(Commands& commands) {
    commands.add("wait SECONDS",
                 [](Session& session, const Arguments& arguments) { session.wait(arguments.number(0)); });
    commands.add("clock", [](Session& session, const Arguments&) {
        // `lround` takes halves away from zero: 2.5 prints 3.
        session.print(std::to_string(std::lround(Runtime::current().elapsed())));
    });
    commands.add("skip SECONDS",
                 [](Session& session, const Arguments& arguments) { session.skip(arguments.number(0)); });

    commands.add("until NAME [SECONDS]", waitFor([](const std::string& name) { return findShown(name) != nullptr; },
                                                 "is not on the screen", whyNotLive));
    // Stricter than `until`, which a covered or disabled button satisfies.
    commands.add(
        "until-enabled NAME [SECONDS]",
        waitFor([](const std::string& name) { return findLive(name) != nullptr; }, "takes no taps", whyNotLive));
    commands.add("gone NAME [SECONDS]",
                 waitFor([](const std::string& name) { return findShown(name) == nullptr; }, "is still on the screen"));
    commands.add("play-until NAME BUTTONS [SECONDS]", playUntil);

    // With N = 3 the body runs at 0, 1 and 2 finished passes and stops at 3; with 0 it does not
    // run.
    commands.addBlock("repeat N",
                      [](Session&, const Arguments& arguments, int runs) { return runs < arguments.integer(0); });
    // After one pass `runs` is 1 and the block ends, even if NAME is still shown.
    commands.addBlock(
        "if NAME", [](Session&, const Arguments& arguments, int runs) { return runs == 0 && findShown(arguments[0]); });
    commands.addBlock("unless NAME", [](Session&, const Arguments& arguments, int runs) {
        return runs == 0 && !findShown(arguments[0]);
    });
}

}  // namespace pellamor::drive
