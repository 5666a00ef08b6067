#pragma once

#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pellamor {

/// The device that the app believes it runs on.
enum class Profile { Ios, Android, Web };

enum class PlayerType { Mobile, StandAlone, PlugIn };

/// What the platform knows of the device, by profile where a desktop has no answer of its own.
struct DeviceFacts {
    std::string version;  ///< of the runtime; its first word is "IOS", "AND" or "WEB"
    PlayerType playerType = PlayerType::Mobile;
    std::string operatingSystem;
    std::string processor;
    std::string language;
    int timeZoneOffsetMinutes = 0;
    int screenWidth = 0;  ///< the display's resolution
    int screenHeight = 0;
};

struct Invocation {
    std::vector<std::string> arguments;
};

/// The running app as the system sees it: its name, its device and its lifecycle events.
class Application : public EventDispatcher {
public:
    static constexpr EventType ACTIVATE = "activate";
    static constexpr EventType DEACTIVATE = "deactivate";  ///< minimised; losing the focus is not enough
    /// The window is closing or a signal asks us to end. Requests sent now are briefly waited for.
    static constexpr EventType EXITING = "exiting";
    /// The app was launched, with its arguments (`Invocation`). It waits for its first listener.
    static constexpr EventType INVOKE = "invoke";
    /// The machine's network interfaces or their addresses changed.
    static constexpr EventType NETWORK_CHANGE = "networkChange";
    static constexpr EventType USER_IDLE = "userIdle";
    static constexpr EventType USER_PRESENT = "userPresent";

    Application();
    static Application& instance();

    static std::string_view name();
    static std::string_view shortName();
    const std::string& version() const { return _version; }
    void setVersion(std::string version) { _version = std::move(version); }

    Profile profile() const { return _profile; }
    void setProfile(Profile profile) { _profile = profile; }
    DeviceFacts device() const;
    /// The process's own memory, in bytes.
    static std::int64_t privateMemory();

    /// Dispatches `INVOKE` as soon as someone listens for it: the launch comes before the app has started.
    void invoke(std::vector<std::string> arguments);
    /// Called on every turn of the main loop.
    void deliverInvocations();

    /// Dispatches `EXITING` once, then steps the stopped runtime until no request is left, for a few seconds at most.
    void exit();
    bool isExiting() const { return _exiting; }

private:
    Profile _profile = Profile::Ios;
    std::string _version;
    bool _exiting = false;
    std::vector<Invocation> _invocations;
};

}  // namespace pellamor
