#pragma once

#include "server/http/Messages.h"
#include "server/testing/ServerProbe.h"

#include <mutex>
#include <random>

namespace pellamor::server {

/// Sits in front of the server's handlers, noting requests and making the chosen ones fail.
class ServerProbe::Wiretap {
public:
    Response pass(const Request& request, const Handler& next);

    void setFault(std::string_view prefix, Fault fault);
    /// Fails that share of the requests that no prefix covers and that do not start with a spared prefix, each in a way
    /// drawn from the seed.
    void setChaos(double share, std::uint64_t seed, std::vector<std::string> spared);
    /// Called with every request that reached the handlers and the handlers' answer, lost or not.
    void onHandled(std::function<void(const Request&, const Response&)> listener);
    std::vector<SeenRequest> takeRequests();
    std::int64_t lastLogin() const;

private:
    Fault faultOf(const std::string& path);
    Response answerWith(Fault fault, const Request& request, const Handler& next);

    mutable std::mutex _mutex;
    std::map<std::string, Fault> _faults;
    double _chaosShare = 0;
    std::vector<std::string> _spared;
    std::mt19937_64 _chaos;
    std::function<void(const Request&, const Response&)> _onHandled;
    std::vector<SeenRequest> _seen;
    std::int64_t _lastLogin = 0;
};

}  // namespace pellamor::server
