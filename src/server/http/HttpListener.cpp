#include "server/http/HttpListener.h"

#include "server/utils/Text.h"

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>

namespace pellamor::server {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::string_view COOKIE = "session";
constexpr std::size_t MAX_BODY_BYTES = 4 << 20;
constexpr std::size_t MAX_PATH_BYTES = 512;
/// Each connection has a thread of its own while it is served, up to this many at once.
constexpr std::size_t MAX_WORKERS = 64;

/// How long a client may keep its connection silent while sending the request. Generous, because the app moves its
/// transfers along only between frames, and shorter than it waits for an answer itself.
constexpr time_t TIMEOUT_SECONDS = 10;

/// The connection that this thread is serving.
thread_local socket_t currentSocket = INVALID_SOCKET;
/// Whether its client may be sending still a body that was refused without being read.
thread_local bool bodyLeftUnread = false;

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
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(TIMEOUT_SECONDS);
    std::array<char, 1 << 16> dropped{};
    for (pollfd event{socket, POLLIN, 0};;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || ::poll(&event, 1, static_cast<int>(left)) <= 0 ||
            ::recv(socket, dropped.data(), dropped.size(), 0) <= 0) {
            return;
        }
    }
}

/// Starts another thread whenever no idle one can take a connection, so that clients who are slow to send their
/// requests keep nobody else waiting.
class Workers : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        const std::scoped_lock lock(_mutex);
        _tasks.push_back(std::move(task));
        if (_tasks.size() > _idle && _threads.size() < MAX_WORKERS) {
            _threads.emplace_back([this] { work(); });
        } else {
            _wake.notify_one();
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

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _tasks;
    std::vector<std::thread> _threads;
    std::size_t _idle = 0;
    bool _stopping = false;
};

}  // namespace

/// Serves one request per connection and keeps track of the open ones, so that stopping never waits for a client.
class HttpListener::Engine : public httplib::Server {
public:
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
        return bound;
    }

    /// Wakes the threads that are waiting for a client to speak.
    void stopReading() {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
        for (const socket_t socket : _sockets) {
            ::shutdown(socket, SHUT_RD);
        }
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        track(socket);
        const bool served = httplib::detail::process_client_socket(
            socket, TIMEOUT_SECONDS, 0, write_timeout_sec_, 0, [this](httplib::Stream& stream) {
                bool closed = false;
                return process_request(stream, true, closed, nullptr);
            });
        if (std::exchange(bodyLeftUnread, false)) {
            drain(socket);
        }

        const std::scoped_lock lock(_mutex);
        _sockets.erase(socket);
        ::close(socket);
        return served;
    }

    void track(socket_t socket) {
        currentSocket = socket;
        const std::scoped_lock lock(_mutex);
        _sockets.insert(socket);
        if (_stopping) {
            ::shutdown(socket, SHUT_RD);
        }
    }

    std::mutex _mutex;
    std::set<socket_t> _sockets;
    bool _stopping = false;
};

HttpListener::HttpListener(int port) : _engine(std::make_unique<Engine>()), _port(_engine->bind(port)) {}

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

    _engine->new_task_queue = [] { return new Workers; };
    _engine->set_payload_max_length(MAX_BODY_BYTES);

    _engine->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& out) {
        // Routes are regular expressions, whose matching recurses once per character.
        if (request.path.size() > MAX_PATH_BYTES) {
            deliver(errorResponse(Status::BadRequest, "The path is too long."), out);
            return Routing::Handled;
        }
        // Refused before any of it is read: the library would read and drop all that is announced first.
        if (request.get_header_value<std::uint64_t>("Content-Length") > MAX_BODY_BYTES) {
            bodyLeftUnread = true;
            deliver(errorResponse(Status::TooLarge, "The body is too large."), out);
            return Routing::Handled;
        }
        return Routing::Unhandled;
    });
    _engine->Get("/.*", [handler](const httplib::Request& request, httplib::Response& out) {
        deliver(handler(toRequest(Method::Get, request)), out);
    });
    _engine->Post("/.*", [handler](const httplib::Request& request, httplib::Response& out,
                                   const httplib::ContentReader& reader) {
        try {
            deliver(handler(toRequest(Method::Post, request, readBody(request, reader))), out);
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
