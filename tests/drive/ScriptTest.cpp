/*
 * Runs short drive scripts in a new session and compares the printed text or the error that ended
 * them. One table covers mistakes in the script itself, another gives the checking commands a
 * scene on which they must fail, and the remaining tests cover blocks and pinned settings. Scripts
 * and expected messages are paired in maps, so adding a case takes one entry.
 */
#include "drive/Script.h"

#include "drive/Session.h"

#include <gmock/gmock.h>

#include <sstream>

namespace pellamor::drive {
namespace {

using testing::HasSubstr;

/// What the script prints, followed by why it failed.
std::string play(const std::string& text, Settings settings = {}) {
    std::istringstream script(text);
    // Declared outside the try block, so the session can write to it until it is destroyed and the
    // failure can be appended after that.
    std::ostringstream output;
    try {
        Session session(std::move(settings), output);
        runScript(script, session);
    } catch (const std::exception& error) {
        output << error.what();
    }
    return output.str();
}

TEST(ScriptTest, AMistakeNamesItsLine) {
    const std::map<std::string, std::string> cases{
        {"# comment\n\ndance", "line 3: there is no command 'dance'"},
        {"until", "line 1: usage: until NAME [SECONDS]"},
        {"wait soon", "line 1: 'soon' is not a number from 0 up"},
        {"type \"open", "line 1: a quote is not closed"},
        {"repeat 2\nquit", "line 1: this block has no 'end'"},
        {"repeat 2\nrepeat 1\ntap x\nend\nend", "line 3: the app is not running"},
        {"account\nseed 2", "line 2: this has to come before"},
        {"account colour=3", "line 1: 'colour' is not one of:"},
        {"expect-error boom\nquit", "line 2: no error with 'boom' was logged"},
        {"fail strippedzkb 500\nload drive_fixture", "line 2: an error was logged: "}};
    for (const auto& [script, failure] : cases) {
        // None of these scripts prints anything before it fails, so the message has to stand at
        // the very start.
        EXPECT_THAT(play(script), testing::StartsWith(failure));
    }
}

TEST(ScriptTest, EveryCheckCanFail) {
    // The waiting commands get 0.1 s, which keeps their failures quick. A bar separates names of
    // which one is enough, as in `raw|other.collect_button`.
    const std::map<std::string, std::string> cases{
        {"expect collect_button SPIN", "shows 'COLLECT', not 'SPIN'"},
        {"expect-part collect_button SPIN", "without 'SPIN'"},
        {"show raw\nexpect-localized", "shows '${no_such_key}'"},
        {"expect-enabled covered_button", "disabled or covered"},
        {"expect-disabled collect_button", "takes taps"},
        {"tap button", "'button' is not on the screen"},
        {"until raw|other.collect_button 0.1", "is not on the screen after"},
        {"until-enabled covered_button 0.1", "takes no taps after 0.1 s: 'main.covered_button' is covered by "
                                             "'main.collect_button'"},
        {"play-until raw close_button 0.1", "'raw' takes no taps after 0.1 s of tapping 'close_button': it is "
                                            "not shown; on top, at the middle of the screen, lies "
                                            "'main.collect_button'; live: main.close_button main.collect_button"},
        {"gone main 0.1", "is still on the screen"},
        {"expect-request access/login", "there was no request"},
        {"expect-no-request drive_fixture", "there was a request"},
        {"max-draw-calls 0", "the frame took"}};
    for (const auto& [check, failure] : cases) {
        EXPECT_THAT(play("scene drive_fixture main\n" + check), HasSubstr(failure));
    }
}

TEST(ScriptTest, BlocksRunAsOftenAsTheySay) {
    // `main` is on the screen, so the `if` runs on both passes and the `unless` on neither: two
    // empty lists and no tree. The request check comes first so that the scene's own request is
    // not printed by `requests`.
    EXPECT_EQ(play("scene drive_fixture main\nexpect-request zkb\n"
                   "repeat 2\n if raw|main\n requests\n end\n unless main\n tree\n end\n end"),
              "[]\n[]\n");
}

TEST(ScriptTest, TheCommandLineGoesBeforeTheScript) {
    const std::string script = "profile web\nload drive_fixture\nrequests";
    EXPECT_THAT(play(script), HasSubstr(R"("path":"webzkbv)"));
    // With `profile` pinned, the script's `profile web` has no effect and the path keeps its other
    // prefix.
    EXPECT_THAT(play(script, {.pinned = {"profile"}}), HasSubstr(R"("path":"strippedzkbv)"));
}

}  // namespace
}  // namespace pellamor::drive
