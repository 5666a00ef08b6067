/*
 * Describes the device to the app and carries its launch and exit events. Launch arguments queue
 * up in `_invocations` until `INVOKE` has a listener, and are tried both on arrival and on each
 * later `deliverInvocations`. `exit` announces the end, stops the current runtime, and then
 * alternates between waiting for transfers and stepping, so that answers still reach the app.
 */
#include "platform/shell/Application.h"

#include "platform/Runtime.h"
#include "platform/http/HttpClient.h"
#include "platform/shell/Window.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace pellamor {

namespace {

constexpr std::chrono::seconds EXIT_PATIENCE{3};

std::string runtimeName(Profile profile) {
    return profile == Profile::Ios ? "IOS" : profile == Profile::Android ? "AND" : "WEB";
}

/// "pt" of "pt_BR.UTF-8".
std::string systemLanguage() {
    // The order is that of POSIX, where LC_ALL overrides the rest, and an empty variable counts as
    // unset. With LC_ALL empty and LANG "de_DE.UTF-8" the result is "de"; "C.UTF-8" is cut to "C"
    // and becomes "en".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string_view locale = value;
            const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
            return std::string(language == "C" || language == "POSIX" ? "en" : language);
        }
    }
    return "en";
}

int timeZoneOffsetMinutes() {
    const std::time_t now = wallClock().epochMillis() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_gmtoff` is in seconds east of UTC and includes daylight saving at this moment: 19800
    // gives 330.
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

Application::Application() : _version(PELLAMOR_VERSION) {}

Application& Application::instance() {
    return service<Application>();
}

void Application::invoke(std::vector<std::string> arguments) {
    _invocations.push_back({std::move(arguments)});
    deliverInvocations();
}

void Application::deliverInvocations() {
    if (!_invocations.empty() && hasListener(INVOKE)) {
        // The queue is emptied before the first dispatch, so a listener that calls `invoke` fills
        // a fresh list and does not disturb the one being walked.
        for (Invocation& invocation : std::exchange(_invocations, {})) {
            dispatch(INVOKE, std::move(invocation));
        }
    }
}

std::string_view Application::name() {
    return "Pellamor Dorere";
}

std::string_view Application::shortName() {
    return "pellamor";
}

DeviceFacts Application::device() const {
    utsname system{};
    uname(&system);
    return {.version = runtimeName(_profile) + " " PELLAMOR_VERSION,
            .playerType = _profile == Profile::Web ? PlayerType::PlugIn : PlayerType::Mobile,
            .operatingSystem = std::string(system.sysname) + " " + system.release,
            .processor = system.machine,
            .language = systemLanguage(),
            .timeZoneOffsetMinutes = timeZoneOffsetMinutes(),
            .screenWidth = Window::instance().width(),
            .screenHeight = Window::instance().height()};
}

std::int64_t Application::privateMemory() {
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    std::int64_t sharedPages = 0;
    // The file starts with the total, resident and shared sizes in pages. 5000 resident and 1200
    // shared pages of 4096 bytes give 15564800. If it cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages >> sharedPages;
    return (residentPages - sharedPages) * sysconf(_SC_PAGESIZE);
}

void Application::exit() {
    // Set before the dispatch, so a listener that calls `exit` again returns at once, and
    // `isExiting` is already true for all listeners.
    if (std::exchange(_exiting, true)) {
        return;
    }
    dispatch(EXITING);

    // An answer may lead to one more request, such as a save that waited for the one before it.
    Runtime& runtime = Runtime::current();
    runtime.stop();
    // Runs even with no transfer under way, and before the first look at `isBusy`, so that a
    // request started in this step is waited for too.
    runtime.step();
    // One deadline for all that is left: a chain of requests shares the three seconds. A step
    // already running is not cut short.
    const auto deadline = std::chrono::steady_clock::now() + EXIT_PATIENCE;
    for (HttpClient* http = runtime.find<HttpClient>(); http && http->isBusy();) {
        const std::chrono::duration<double> left = deadline - std::chrono::steady_clock::now();
        if (left.count() <= 0) {
            break;
        }
        http->awaitTransfers(left.count());
        runtime.step();
    }
}

}  // namespace pellamor
