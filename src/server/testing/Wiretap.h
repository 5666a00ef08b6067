#pragma once

#include "server/http/Messages.h"
#include "server/testing/ServerProbe.h"

#include <mutex>

namespace pellamor::server {

/// Sits in front of the server's handlers, noting requests and making the chosen ones fail.
class ServerProbe::Wiretap {
public:
    Response pass(const Request& request, const Handler& next);

    void setFault(std::string_view prefix, Fault fault);
    std::vector<SeenRequest> takeRequests();
    std::int64_t lastLogin() const;

private:
    Fault faultOf(const std::string& path) const;

    mutable std::mutex _mutex;
    std::map<std::string, Fault> _faults;
    std::vector<SeenRequest> _seen;
    std::int64_t _lastLogin = 0;
};

}  // namespace pellamor::server
