/*
 * Compares the machine's addresses with those of the last look and dispatches
 * `Application::NETWORK_CHANGE` when the text differs. `poll` sets the rhythm and keeps the
 * remembered text, while the survey function gathers the new one; `surveyInterfaces` is the
 * default, and the constructor accepts another.
 */
#include "platform/shell/NetworkWatch.h"

#include "platform/shell/Application.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <array>
#include <set>

namespace pellamor {

NetworkWatch::NetworkWatch(Survey survey) : _survey(std::move(survey)) {}

void NetworkWatch::poll(double now) {
    // The first call gets through whatever `now` is. After a look at 10.0, a call at 12.9 returns
    // here and one at 13.0 looks again.
    if (_hasLooked && now - _lastLook < POLL_SECONDS) {
        return;
    }
    _lastLook = now;
    std::string survey = _survey();
    if (std::exchange(_hasLooked, true) && survey != _last) {
        _last = std::move(survey);
        Application::instance().dispatch(Application::NETWORK_CHANGE);
    } else {
        _last = std::move(survey);
    }
}

std::string NetworkWatch::surveyInterfaces() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return {};
    }
    // Sorted, since the system may list them in another order each time.
    std::set<std::string> lines;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const sockaddr* address = entry->ifa_addr;
        const bool isUp = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
        // An interface may be listed without an address, so the null test has to come before
        // `sa_family` is read.
        if (!address || !isUp || (address->sa_family != AF_INET && address->sa_family != AF_INET6)) {
            continue;
        }
        std::array<char, INET6_ADDRSTRLEN> text{};
        const void* bytes = address->sa_family == AF_INET
                                ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(address)->sin_addr)
                                : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
        if (inet_ntop(address->sa_family, bytes, text.data(), text.size())) {
            // With the name in front, an address that moves to another interface counts as a
            // change too.
            lines.insert(std::string(entry->ifa_name) + ' ' + text.data());
        }
    }
    freeifaddrs(interfaces);
    std::string survey;
    for (const std::string& line : lines) {
        survey += line + '\n';
    }
    return survey;
}

}  // namespace pellamor
