#include "server/http/HttpListener.h"

#include "server/http/RequestStream.h"
#include "server/utils/Text.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <system_error>

namespace pellamor::server {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::string_view COOKIE = "session";
constexpr std::size_t MAX_BODY_BYTES = 4 << 20;
constexpr std::size_t MAX_PATH_BYTES = 512;

/// How long each write of an answer may wait for the client to take more of it.
constexpr std::chrono::seconds WRITE_WAIT{5};
/// How long what a client goes on sending after an answer is taken in and dropped.
constexpr std::chrono::seconds DRAIN_TIME{10};

/// The connection that this thread is serving.
thread_local socket_t currentSocket = INVALID_SOCKET;
/// Whether its client may be sending still a body that was refused without being read.
thread_local bool bodyLeftUnread = false;
/// Whether the connection is to be closed unanswered, as no thread could be started for it.
thread_local bool refusing = false;

/// The length that a request announces for its body: refused unless every such header gives the same whole number,
/// since the library would take "1e9" as 1 and "abc" as 0. Saturates when it does not fit.
std::uint64_t announcedLength(const httplib::Request& request) {
    constexpr std::string_view HEADER = "Content-Length";
    const std::string first = request.get_header_value(HEADER.data());
    for (std::size_t i = 0; i < request.get_header_value_count(HEADER.data()); ++i) {
        const std::string value = request.get_header_value(HEADER.data(), i);
        if (value.empty() || !std::ranges::all_of(value, [](unsigned char c) { return c >= '0' && c <= '9'; })) {
            throw Refusal(Status::BadRequest, "The length of the body is not a number.");
        }
        if (value != first) {
            throw Refusal(Status::BadRequest, "The lengths given for the body disagree.");
        }
    }
    return first.empty() ? 0 : std::strtoull(first.c_str(), nullptr, 10);
}

std::string sessionCookie(const httplib::Request& request) {
    const std::string header = request.get_header_value("Cookie");
    for (std::string_view cookie : split(header, ';')) {
        cookie.remove_prefix(std::min(cookie.find_first_not_of(' '), cookie.size()));
        if (const auto [name, value] = splitOnce(cookie, '='); name == COOKIE) {
            return std::string(value);
        }
    }
    return {};
}

Request toRequest(Method method, const httplib::Request& request, std::string body = {}) {
    return {method, request.path.substr(1), std::move(body), sessionCookie(request)};
}

/// Left to itself, the library would refuse a form of more than 8 KB, which a batch of rounds is.
std::string readBody(const httplib::Request& request, const httplib::ContentReader& reader) {
    if (request.is_multipart_form_data()) {
        throw Refusal(Status::BadRequest, "Multipart bodies are not accepted.");
    }
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
        return {};
    }
    std::string body;
    // The library's own limit covers neither a chunked nor a compressed body.
    bool tooLarge = false;
    const bool complete = reader([&](const char* data, std::size_t size) {
        body.append(data, size);
        tooLarge = body.size() > MAX_BODY_BYTES;
        return !tooLarge;
    });
    if (tooLarge) {
        bodyLeftUnread = true;
        throw Refusal(Status::TooLarge, "The body is too large.");
    }
    if (!complete) {
        throw Refusal(Status::BadRequest, "The body is incomplete.");
    }
    return body;
}

void deliver(Response response, httplib::Response& out) {
    if (response.status == Status::Unanswered) {
        ::shutdown(currentSocket, SHUT_RDWR);
        return;
    }
    // Success is left for the library to state: it is 206 when only a range of the body was asked for.
    if (response.status != Status::Ok) {
        out.status = static_cast<int>(response.status);
    }
    out.body = std::move(response.body);
    out.set_header("Content-Type", response.contentType);
    if (!response.session.empty()) {
        out.set_header("Set-Cookie", fmt::format("{}={}; Path=/; HttpOnly; SameSite=Strict", COOKIE, response.session));
    }
}

/// Takes in and drops what the client goes on sending after the answer, for a while: closing a connection with
/// bytes unread would reset it, and the client might lose the answer.
void drain(socket_t socket) {
    ::shutdown(socket, SHUT_WR);
    RequestStream stream(socket, RequestStream::Clock::now() + DRAIN_TIME, WRITE_WAIT);
    std::array<char, 1 << 12> dropped{};
    while (stream.read(dropped.data(), dropped.size()) > 0) {
    }
}

/// Starts another thread whenever no idle one can take a connection, up to one a connection.
class Workers : public httplib::TaskQueue {
public:
    /// `admit` is told of each connection as it comes, and gives the task that serves it.
    using Admission = std::function<std::function<void()>(std::function<void()>)>;

    Workers(const ListenerLimits& limits, Admission admit, std::function<void(const std::string&)> warn)
        : _limits(limits), _admit(std::move(admit)), _warn(std::move(warn)) {}

    void enqueue(std::function<void()> task) override {
        std::unique_lock lock(_mutex);
        _tasks.push_back(_admit(std::move(task)));
        // Beyond the limit, the task waits for a thread that the admission has set free.
        if (_tasks.size() <= _idle || _threads.size() >= _limits.connections) {
            _wake.notify_one();
            return;
        }
        try {
            _threads.push_back(_limits.startThread([this] { work(); }));
        } catch (const std::system_error& error) {
            // Better one connection refused than the server ended.
            const std::function<void()> refused = std::move(_tasks.back());
            _tasks.pop_back();
            lock.unlock();
            if (_warn) {
                _warn(fmt::format("A connection was refused, as no thread could be started for it: {}", error.what()));
            }
            refusing = true;
            refused();
            refusing = false;
        }
    }

    /// Serves the connections that are waiting still, then ends every thread.
    void shutdown() override {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) {
            thread.join();
        }
    }

private:
    void work() {
        std::unique_lock lock(_mutex);
        while (true) {
            ++_idle;
            _wake.wait(lock, [this] { return !_tasks.empty() || _stopping; });
            --_idle;
            if (_tasks.empty()) {
                return;
            }
            const std::function<void()> task = std::move(_tasks.front());
            _tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    const ListenerLimits& _limits;
    Admission _admit;
    std::function<void(const std::string&)> _warn;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _tasks;
    std::vector<std::thread> _threads;
    std::size_t _idle = 0;
    bool _stopping = false;
};

}  // namespace

/// Serves one request per connection and keeps track of the open ones, so that stopping never waits for a client,
/// and a client who is slow to send gives way to those who come after it.
class HttpListener::Engine : public httplib::Server {
public:
    Engine(ListenerLimits limits, std::function<void(const std::string&)> warn)
        : _limits(std::move(limits)), _warn(std::move(warn)) {}

    int bind(int port) {
        // The default options would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        set_tcp_nodelay(true);

        const int bound = port == 0 ? bind_to_any_port(LOOPBACK) : bind_to_port(LOOPBACK, port) ? port : -1;
        if (bound < 0) {
            throw std::runtime_error(fmt::format("Cannot listen on port {}.", port));
        }
        // The default backlog of five makes a burst of picture requests wait a second.
        ::listen(svr_sock_, SOMAXCONN);
        new_task_queue = [this] {
            return new Workers(
                _limits, [this](std::function<void()> task) { return admit(std::move(task)); }, _warn);
        };
        return bound;
    }

    /// Wakes the threads that are waiting for a client to speak.
    void stopReading() {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
        for (const auto& [number, connection] : _connections) {
            if (connection.socket != INVALID_SOCKET) {
                ::shutdown(connection.socket, SHUT_RD);
            }
        }
    }

    /// Tells that this thread's client has sent all of its request, so that its thread is no longer taken from it.
    void requestIsIn() {
        const std::scoped_lock lock(_mutex);
        _connections.at(currentConnection).isSending = false;
    }

private:
    struct Connection {
        RequestStream::Clock::time_point opened;
        socket_t socket = INVALID_SOCKET;  ///< until a thread takes it
        bool isSending = true;
        bool isShed = false;
    };

    /// The connection that this thread is serving, by the order of coming.
    static thread_local std::uint64_t currentConnection;

    /// Counts a connection in as it is accepted. When clients who are still sending could hold every thread, one of
    /// them makes room, even before it has reached its thread; a thread that answers is free again soon.
    std::function<void()> admit(std::function<void()> task) {
        const std::scoped_lock lock(_mutex);
        const auto sending = std::ranges::count_if(
            _connections, [](const auto& entry) { return entry.second.isSending && !entry.second.isShed; });
        if (static_cast<std::size_t>(sending) >= _limits.connections) {
            shedSlowest();
        }
        const std::uint64_t number = _nextNumber++;
        _connections[number] = {RequestStream::Clock::now()};
        return [this, number, task = std::move(task)] {
            currentConnection = number;
            task();
        };
    }

    /// Stops waiting for the client who has been sending its request for longest: the first in order that sends.
    void shedSlowest() {
        const auto slowest = std::ranges::find_if(
            _connections, [](const auto& entry) { return entry.second.isSending && !entry.second.isShed; });
        if (slowest != _connections.end()) {
            slowest->second.isShed = true;
            if (slowest->second.socket != INVALID_SOCKET) {
                ::shutdown(slowest->second.socket, SHUT_RD);
            }
        }
    }

    bool process_and_close_socket(socket_t socket) override {
        Connection connection = take(socket);
        bool served = false;
        if (!refusing) {
            RequestStream stream(socket, connection.opened + _limits.requestTime, WRITE_WAIT);
            bool closed = false;
            served = process_request(stream, true, closed, nullptr);
            if (std::exchange(bodyLeftUnread, false)) {
                drain(socket);
            }
        }
        const std::scoped_lock lock(_mutex);
        _connections.erase(currentConnection);
        ::close(socket);
        return served;
    }

    Connection take(socket_t socket) {
        currentSocket = socket;
        const std::scoped_lock lock(_mutex);
        Connection& connection = _connections.at(currentConnection);
        connection.socket = socket;
        if (_stopping || connection.isShed) {
            ::shutdown(socket, SHUT_RD);
        }
        return connection;
    }

    const ListenerLimits _limits;
    const std::function<void(const std::string&)> _warn;
    std::mutex _mutex;
    /// By the order of their coming.
    std::map<std::uint64_t, Connection> _connections;
    std::uint64_t _nextNumber = 0;
    bool _stopping = false;
};

thread_local std::uint64_t HttpListener::Engine::currentConnection = 0;

HttpListener::HttpListener(int port, ListenerLimits limits, std::function<void(const std::string&)> warn)
    : _engine(std::make_unique<Engine>(std::move(limits), std::move(warn))), _port(_engine->bind(port)) {}

HttpListener::~HttpListener() {
    stop();
}

void HttpListener::stop() {
    if (_thread.joinable()) {
        _engine->stop();
        _engine->stopReading();
        _thread.join();
    }
}

void HttpListener::start(Handler handler) {
    using Routing = httplib::Server::HandlerResponse;

    _engine->set_payload_max_length(MAX_BODY_BYTES);

    _engine->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& out) {
        // Routes are regular expressions, whose matching recurses once per character.
        if (request.path.size() > MAX_PATH_BYTES) {
            deliver(errorResponse(Status::BadRequest, "The path is too long."), out);
            return Routing::Handled;
        }
        try {
            // Refused before any of it is read: the library would read and drop all that is announced first.
            if (announcedLength(request) > MAX_BODY_BYTES) {
                bodyLeftUnread = true;
                deliver(errorResponse(Status::TooLarge, "The body is too large."), out);
                return Routing::Handled;
            }
        } catch (const Refusal& refusal) {
            // Where the body ends is unknown, so whatever follows the head is left unread.
            bodyLeftUnread = true;
            deliver(errorResponse(refusal.status(), refusal.what()), out);
            return Routing::Handled;
        }
        return Routing::Unhandled;
    });
    Engine& engine = *_engine;
    _engine->Get("/.*", [handler, &engine](const httplib::Request& request, httplib::Response& out) {
        engine.requestIsIn();
        deliver(handler(toRequest(Method::Get, request)), out);
    });
    _engine->Post("/.*", [handler, &engine](const httplib::Request& request, httplib::Response& out,
                                            const httplib::ContentReader& reader) {
        try {
            std::string body = readBody(request, reader);
            engine.requestIsIn();
            deliver(handler(toRequest(Method::Post, request, std::move(body))), out);
        } catch (const Refusal& refusal) {
            deliver(errorResponse(refusal.status(), refusal.what()), out);
        }
    });

    _thread = std::thread([this] { _engine->listen_after_bind(); });
    // A server that is not running yet would ignore being stopped.
    while (!_engine->is_running()) {
        std::this_thread::yield();
    }
}

std::string HttpListener::url() const {
    return fmt::format("http://{}:{}/", LOOPBACK, _port);
}

}  // namespace pellamor::server
