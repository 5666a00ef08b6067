/*
 * Stands between the server and its handlers, and decides for each request whether it is handled,
 * failed, or handled with its answer lost. A request goes through pass, which asks faultOf for the
 * fault, lets answerWith carry it out and then logs the outcome. One mutex guards the shared
 * state, but it is released while handlers and the listener run, so requests can overlap.
 */
#include "server/testing/Wiretap.h"

#include "server/utils/Fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <ranges>
#include <utility>

namespace pellamor::server {
namespace {

// Text values are kept bare and others as JSON: {"id":5,"name":"x"} gives "5" and "x". A body that
// neither parser accepts is kept whole under "body", so that logging does not fail the request.
std::map<std::string, std::string> fieldsOf(const std::string& body) {
    std::map<std::string, std::string> fields;
    try {
        const Json parsed = body.starts_with('{') ? parseObject(body) : parseForm(body);
        for (const auto& [name, value] : parsed.items()) {
            fields[name] = value.is_string() ? value.get<std::string>() : toText(value);
        }
    } catch (const Refusal&) {
        fields["body"] = body;
    }
    return fields;
}

// Off is absent, so a request picked by chaos does fail.
constexpr std::array CHAOTIC_FAULTS = {Fault::Drop, Fault::Status500, Fault::Garbage, Fault::LoseAnswer};

}  // namespace

Response ServerProbe::Wiretap::answerWith(Fault fault, const Request& request, const Handler& next) {
    const auto handle = [&] {
        Response response = next(request);
        std::unique_lock lock(_mutex);
        // Copied under the lock and called without it, because the listener calls lastLogin, which
        // locks the same mutex and would otherwise deadlock.
        if (const auto listener = _onHandled) {
            lock.unlock();
            listener(request, response);
        }
        return response;
    };
    switch (fault) {
    case Fault::Off:
        return handle();
    case Fault::Status500:
        return errorResponse(Status::InternalError, "An injected fault.");
    case Fault::Garbage:
        return {.body = "<html>garbage", .contentType = "text/html"};
    case Fault::LoseAnswer:
        // The handlers' changes stay and the listener hears of the real answer, but the caller
        // gets Unanswered.
        handle();
        break;
    case Fault::Drop:
        break;
    }
    return {.status = Status::Unanswered};
}

Response ServerProbe::Wiretap::pass(const Request& request, const Handler& next) {
    Response response = answerWith(faultOf(request.path), request, next);

    const std::scoped_lock lock(_mutex);
    // Logged after answering, which sets the order of the log. The status is the one sent, so a
    // lost answer shows 0.
    _seen.push_back({request.path, fieldsOf(request.body), static_cast<int>(response.status)});
    // A login whose answer was lost has no session here, so the last login stays as it was.
    if (!response.session.empty()) {
        _lastLogin = Json::parse(response.body).at("user").at("account").at("id");
    }
    return response;
}

void ServerProbe::Wiretap::setFault(std::string_view prefix, Fault fault) {
    const std::string path(prefix.substr(prefix.starts_with('/') ? 1 : 0));
    const std::scoped_lock lock(_mutex);
    // Off is carried out by erasing and is not stored, so an entry in the map means a failure. An
    // empty prefix matches every entry and clears them all.
    if (fault == Fault::Off) {
        std::erase_if(_faults, [&](const auto& entry) { return entry.first.starts_with(path); });
    } else {
        _faults[path] = fault;
    }
}

void ServerProbe::Wiretap::setChaos(double share, std::uint64_t seed, std::vector<std::string> spared) {
    const std::scoped_lock lock(_mutex);
    _chaosShare = share;
    _spared = std::move(spared);
    _chaos.seed(seed);
}

void ServerProbe::Wiretap::onHandled(std::function<void(const Request&, const Response&)> listener) {
    const std::scoped_lock lock(_mutex);
    _onHandled = std::move(listener);
}

std::vector<SeenRequest> ServerProbe::Wiretap::takeRequests() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_seen, {});
}

std::int64_t ServerProbe::Wiretap::lastLogin() const {
    const std::scoped_lock lock(_mutex);
    return _lastLogin;
}

Fault ServerProbe::Wiretap::faultOf(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    // Backwards, a longer prefix comes before the shorter ones that it starts with.
    for (auto entry = _faults.rbegin(); entry != _faults.rend(); ++entry) {
        // With faults on "item" and "item/buyItems", the path "item/buyItems" meets its own entry
        // first, and "item/list" falls through to "item". A match here also takes precedence over
        // chaos.
        if (path.starts_with(entry->first)) {
            return entry->second;
        }
    }
    const bool isSpared =
        std::ranges::any_of(_spared, [&](const std::string& spared) { return path.starts_with(spared); });
    // The draw lies in [0, 1), so a share of 1 fails every request that gets this far. Spared
    // paths stop before the draw and do not advance the generator, which keeps them from shifting
    // the seeded sequence.
    if (_chaosShare > 0 && !isSpared && std::uniform_real_distribution<double>()(_chaos) < _chaosShare) {
        return CHAOTIC_FAULTS[std::uniform_int_distribution<std::size_t>(0, CHAOTIC_FAULTS.size() - 1)(_chaos)];
    }
    return Fault::Off;
}

}  // namespace pellamor::server
