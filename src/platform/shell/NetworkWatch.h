#pragma once

#include <functional>
#include <string>

namespace pellamor {

/// Tells the app, by `Application::NETWORK_CHANGE`, when the machine's network changes: an interface comes up or goes
/// down, or its address changes. The window's events say nothing of it, so the interfaces are looked at now and then.
class NetworkWatch {
public:
    static constexpr double POLL_SECONDS = 3;

    /// A description of the interfaces that are up, the same text while nothing changes.
    using Survey = std::function<std::string()>;

    explicit NetworkWatch(Survey survey = surveyInterfaces);

    /// Looks again when `POLL_SECONDS` have passed since the last look. The first look only takes note.
    void poll(double now);

    static std::string surveyInterfaces();

private:
    Survey _survey;
    std::string _last;
    double _lastLook = 0;
    bool _hasLooked = false;
};

}  // namespace pellamor
