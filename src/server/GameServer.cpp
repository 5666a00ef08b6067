/*
 * Runs the server's components and turns requests into responses. The listener calls receive(),
 * which hands the request to an interceptor if one is set, or else to answer(). That serves assets
 * for GET and asks the API for the rest, and turns exceptions into error responses. One mutex
 * guards both the interceptor and the calls to the log.
 */
#include "server/GameServer.h"

#include "server/ServerComponents.h"
#include "server/store/Sandbox.h"

#include <fmt/format.h>

#include <algorithm>

namespace pellamor::server {

// The try covers the initializers too, so it catches a database error from the making of the
// components.
GameServer::GameServer(const ServerOptions& options) try : _components(std::make_unique<Components>(options)) {
} catch (const DatabaseError& error) {
    if (error.isBusy()) {
        throw RecordsInUse(error.what());
    }
    // Otherwise the error goes on as it is.
}

// Defined here, where Components is a complete type, as the unique_ptr needs to delete it.
GameServer::~GameServer() = default;

int GameServer::port() const {
    return _components->listener.port();
}

std::string GameServer::url() const {
    return _components->listener.url();
}

StorageReport GameServer::storage() const {
    const Store& store = _components->store;
    return {.isSaved = store.isSaved(), .damagedCopy = store.damagedCopy(), .isHeld = store.isHeld()};
}

// Members are made in the order of their declaration. The store may log while it is made, so _log
// and the mutex must be declared before it, and the listener before _api, which takes its address.
GameServer::Components::Components(const ServerOptions& options)
    : _log(options.log), store(options, [this](const std::string& line) { log(Severity::Warning, line); }),
      listener(options.port, {}, [this](const std::string& line) { log(Severity::Warning, line); }),
      _assets(options.contentFolders), _api(store, _assets, listener.url()) {
    store.transact(sandbox::enrolFriends);
    // Started last, since requests can arrive from here on and use the other members.
    listener.start([this](const Request& request) { return receive(request); });
}

GameServer::Components::~Components() {
    // Its threads use every other member.
    listener.stop();
}

void GameServer::Components::intercept(Interceptor interceptor) {
    const std::scoped_lock lock(_mutex);
    _interceptor = std::move(interceptor);
}

Response GameServer::Components::receive(const Request& request) {
    std::unique_lock lock(_mutex);
    // Copied so that the lock is not held while the request is answered: log() takes the same
    // mutex, and other requests would have to wait.
    const Interceptor interceptor = _interceptor;
    lock.unlock();

    return interceptor ? interceptor(request, std::bind_front(&Components::answer, this)) : answer(request);
}

Response GameServer::Components::answer(const Request& request) {
    try {
        Response response = request.method == Method::Get ? _assets.serve(request.path) : _api.answer(request);
        log(Severity::Info, request, response.status);
        return response;
    } catch (const Refusal& refusal) {
        log(Severity::Warning, request, refusal.status(), refusal.what());
        return errorResponse(refusal.status(), refusal.what());
    } catch (const std::exception& error) {
        log(Severity::Error, request, Status::InternalError, error.what());
        // The details stay in the log, and the caller gets a fixed sentence.
        return errorResponse(Status::InternalError, "The server has a problem.");
    }
}

void GameServer::Components::log(Severity severity, const Request& request, Status status, std::string_view detail) {
    if (!_log) {
        return;
    }
    // A refusal may read "POST /gifts 404: no such gift". The colon is left out when there is no
    // detail.
    std::string line = fmt::format("{} /{} {}{}{}", request.method == Method::Get ? "GET" : "POST", request.path,
                                   static_cast<int>(status), detail.empty() ? "" : ": ", detail);
    // The path is the caller's to choose.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' ' || c > '~'; }, '?');
    log(severity, line);
}

void GameServer::Components::log(Severity severity, const std::string& line) {
    // Lines from different threads come one at a time. The log function must not lead back here,
    // as the mutex is still held.
    const std::scoped_lock lock(_mutex);
    if (_log) {
        _log(severity, line);
    }
}

}  // namespace pellamor::server
