#include "core/logging/AppLog.h"

#include "core/AppState.h"
#include "core/logging/FileTarget.h"
#include "platform/shell/Application.h"
#include "platform/shell/Window.h"
#include "platform/storage/Folders.h"

namespace pellamor {
namespace {

constexpr Logger LOG{"Application"};
constexpr double MAIN_MEGABYTES = 100;
constexpr double DEBUG_MEGABYTES = 10;

std::shared_ptr<FileTarget> fileTarget(std::string_view subfolder, double totalMegabytes) {
    const auto folder = Folders::instance().documents / (isIOS() ? "" : "quendarworks") / subfolder;
    auto target = std::make_shared<FileTarget>(&Window::instance(), folder / FileTarget::DEFAULT_FILE_PATTERN);
    target->setMaxLogsMBSize(totalMegabytes);
    return target;
}

}  // namespace

AppLog::AppLog()
    : _console(std::make_shared<ConsoleTarget>(LogLevel::Warn)), _main(fileTarget("", MAIN_MEGABYTES)),
      _debug(fileTarget("debug", DEBUG_MEGABYTES)) {}

void AppLog::logApplicationEvents() {
    for (const EventType type :
         {Application::EXITING, Application::DEACTIVATE, Application::ACTIVATE, Application::INVOKE,
          Application::NETWORK_CHANGE, Application::USER_IDLE, Application::USER_PRESENT}) {
        // Only the type: an invocation carries the launch arguments, which may hold a login.
        Application::instance().on(type, this, [type] { LOG.debug(R"(Application {{"type":"{0}"}})", type); });
    }
}

}  // namespace pellamor
