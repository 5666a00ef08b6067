/*
 * Adds the commands that set up, start and stop the app. `profile`, `seed` and `size` write to the
 * session's settings, which close once the device is on; `start`, `language`, `facebook` and
 * `store` turn it on. A setting pinned on the command line stays, and the script's value is passed
 * over without a failure.
 */
#include "core/l10n/LocalizationDescriptor.h"
#include "drive/Commands.h"
#include "drive/Pointer.h"
#include "drive/Screen.h"
#include "drive/Session.h"
#include "platform/extensions/sandbox/SandboxFacebook.h"
#include "platform/extensions/sandbox/SandboxStore.h"
#include "platform/shell/Window.h"

namespace pellamor::drive {
namespace {

/// A script that has prepared an account is not asked whether to connect, unless it wants to be.
void start(Session& session, const Arguments& arguments) {
    const bool keepsPrompt = arguments.size() > 0 && choose<bool>(arguments[0], {{"welcome", true}});
    session.launch();
    session.settle();
    // An audit fills the ledger too, so a restart after one also taps the prompt away.
    if (DisplayObject* later = findLive("welcome.later_button"); later && session.ledger() && !keepsPrompt) {
        tapAt(session, aimAt(*later));
        session.settle();
    }
}

template <class Back>
void setOutcome(Session& session, const Arguments& arguments) {
    session.powerOn();
    if (arguments[0] == "unsupported") {
        Back::install().setSupported(false);
        return;
    }
    Back::install().setOutcome(choose<SandboxOutcome>(
        arguments[0],
        {{"succeed", SandboxOutcome::Succeed}, {"cancel", SandboxOutcome::Cancel}, {"fail", SandboxOutcome::Fail}}));
}

void setSize(Session& session, const Arguments& arguments) {
    const Extent size = parseSize(arguments[0]);
    // A running app has its window resized, pinned or not. With the device on but the app not
    // running, as after `language` or `quit`, `settings` fails.
    if (session.isLaunched()) {
        Window::instance().resize(size.width, size.height);
    } else if (!session.settings().pinned.contains("size")) {
        session.settings().launch.size = size;
    }
}

void setLanguage(Session& session, const Arguments& arguments) {
    // Checked before power-on, so an unknown language fails with the settings still open.
    if (!LocalizationDescriptor::descriptors().contains(arguments[0])) {
        fail("there are no texts in '{}'", arguments[0]);
    }
    session.powerOn();
    LocalizationDescriptor::setCurrentLanguage(arguments[0]);
}

}  // namespace

void addAppCommands(Commands& commands) {
    commands.add("profile ios|android|web", [](Session& session, const Arguments& arguments) {
        // `settings` is called before the pin is looked at, so a late `profile` fails even when it
        // would change nothing.
        if (Settings& settings = session.settings(); !settings.pinned.contains("profile")) {
            settings.launch.profile = parseProfile(arguments[0]);
        }
    });
    commands.add("seed N", [](Session& session, const Arguments& arguments) {
        if (Settings& settings = session.settings(); !settings.pinned.contains("seed")) {
            settings.seed = arguments.integer(0);
        }
    });
    commands.add("size WxH", setSize);
    commands.add("language en|pt|es", setLanguage);

    commands.add("start [welcome]", start);
    commands.add("settle", [](Session& session, const Arguments&) { session.settle(); });
    commands.add("quit", [](Session& session, const Arguments&) { session.quit(); });
    commands.add("restart [welcome]", [](Session& session, const Arguments& arguments) {
        // `launch` refuses while the app runs. When it does not run, this only drops a runtime
        // that may be there.
        session.quit();
        start(session, arguments);
    });
    commands.add("facebook succeed|cancel|fail|unsupported", setOutcome<SandboxFacebook>);
    commands.add("store succeed|cancel|fail|unsupported", setOutcome<SandboxStore>);
    // Only the event is sent and no frame is played; work that the app does in its frames waits
    // for the next command that steps.
    commands.add("minimize",
                 [](Session&, const Arguments&) { Application::instance().dispatch(Application::DEACTIVATE); });
    commands.add("restore",
                 [](Session&, const Arguments&) { Application::instance().dispatch(Application::ACTIVATE); });
}

}  // namespace pellamor::drive
