#include "core/l10n/LocalizationDescriptor.h"
#include "drive/Commands.h"
#include "drive/Pointer.h"
#include "drive/Screen.h"
#include "drive/Session.h"
#include "platform/http/HttpClient.h"
#include "platform/shell/Window.h"
#include "scenes/display/LoaderIcon.h"

namespace pellamor::drive {
namespace {

/// Longer than any pause between two loads of the start-up, and than a popup takes to come in.
constexpr double QUIET_SECONDS = 1;

bool isLoading() {
    const auto* spinner = Runtime::current().find<LoaderIcon>();
    return HttpClient::instance().isBusy() || (spinner && spinner->isLoading());
}

void settle(Session& session) {
    double quietSince = Runtime::current().elapsed();
    const auto hasBeenQuiet = [&] {
        const double now = Runtime::current().elapsed();
        quietSince = isLoading() ? now : quietSince;
        return now - quietSince >= QUIET_SECONDS;
    };
    if (!session.waitUntil(hasBeenQuiet)) {
        fail("the app is still loading");
    }
}

void start(Session& session) {
    session.launch();
    settle(session);
    // The welcome prompt greets a guest at every start.
    if (DisplayObject* later = session.hasPreparedAccount() ? findLive("later_button") : nullptr) {
        tapAt(session, aimAt(*later));
        settle(session);
    }
}

void setSize(Session& session, const Arguments& arguments) {
    const Extent size = parseSize(arguments[0]);
    if (session.isLaunched()) {
        Window::instance().resize(size.width, size.height);
    } else if (!session.settings().pinned.contains("size")) {
        session.settings().launch.size = size;
    }
}

void setLanguage(Session& session, const Arguments& arguments) {
    if (!LocalizationDescriptor::descriptors().contains(arguments[0])) {
        fail("there are no texts in '{}'", arguments[0]);
    }
    session.powerOn();
    LocalizationDescriptor::setCurrentLanguage(arguments[0]);
}

}  // namespace

void addAppCommands(Commands& commands) {
    commands.add("profile ios|android|web", [](Session& session, const Arguments& arguments) {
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

    commands.add("start", [](Session& session, const Arguments&) { start(session); });
    commands.add("settle", [](Session& session, const Arguments&) { settle(session); });
    commands.add("quit", [](Session& session, const Arguments&) { session.quit(); });
    commands.add("restart", [](Session& session, const Arguments&) {
        session.quit();
        start(session);
    });
    commands.add("minimize",
                 [](Session&, const Arguments&) { Application::instance().dispatch(Application::DEACTIVATE); });
    commands.add("restore",
                 [](Session&, const Arguments&) { Application::instance().dispatch(Application::ACTIVATE); });
}

}  // namespace pellamor::drive
