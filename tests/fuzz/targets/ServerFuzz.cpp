#include "fuzz/Fuzzers.h"
#include "server/api/Api.h"
#include "server/http/AssetHost.h"
#include "server/http/HttpListener.h"
#include "server/store/Accounts.h"
#include "server/store/Sandbox.h"
#include "server/utils/Fields.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <fstream>
#include <mutex>

// The input is a script of requests, one a line, answered in order as the server's threads would answer them:
//
//     POST user/update/$ID scope=["coins"]&data=[500]      with the cookie of the latest login
//     ANON payment/loadcoins/ios                           without a cookie
//     GET zkbv$VERSION/mobile_lobby.zkb
//     WAIT 3600                                            moves the clock on
//     RAW POST /access/login HTTP/1.1\nContent-Length: abc\n\nuuid=x
//
// A RAW line goes over a loopback connection to the server's own HTTP listener, with each \n as a line break, so that
// its head can lie. Before the script, a guest has logged in. $SESSION, $ID and $TOKEN stand for the session, the
// account's id and the sandbox player's access token; $VERSION for the version in the paths of libraries.
namespace pellamor::server {
namespace {

constexpr std::int64_t START_SECONDS = 1'800'000'000;
constexpr std::size_t MAX_REQUESTS = 64;
/// A raw request is answered at once or not at all: the listener's own time limits are not fuzzed here, and a request
/// that waits for more bytes would slow the fuzzer to a crawl.
constexpr int RAW_ANSWER_MICROSECONDS = 500'000;
constexpr std::size_t RAW_ANSWER_BYTES = 1 << 16;
constexpr std::string_view SECRET = "a file beside the content, which no path may reach";
const std::string PLAYER_TOKEN = "sandbox-token.100000000000001";

/// What lasts between inputs: a folder of content to serve, and another for each input's database.
struct Place {
    Place() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pellamor-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("Cannot make a temporary folder.");
        }
        root = pattern;
        write(root / "secret.txt", SECRET);
        write(root / "content" / "mobile_lobby.zkb", "a library");
        write(root / "content" / "web" / "lobby.zkb", "a library for the web");
        write(root / "content" / "shareicons" / "100000000000002.png", "a picture");
        std::atexit([] { std::filesystem::remove_all(place().root); });
    }

    static Place& place() {
        static Place made;
        return made;
    }

    /// The listener, started on first use; its threads answer through `answering` while it is set.
    HttpListener& listener() {
        if (!_listener) {
            _listener = std::make_unique<HttpListener>(0);
            _listener->start([this](const Request& request) {
                const std::scoped_lock lock(_mutex);
                return _answering ? _answering(request) : Response{.status = Status::Unanswered};
            });
        }
        return *_listener;
    }

    /// Waits for any answer under way, so that none outlives the script that it belongs to.
    void answerWith(Handler handler) {
        const std::scoped_lock lock(_mutex);
        _answering = std::move(handler);
    }

    static void write(const std::filesystem::path& file, std::string_view text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path root;

private:
    std::mutex _mutex;
    Handler _answering;
    std::unique_ptr<HttpListener> _listener;
};

/// Whether the answer so far holds its whole head and as much body as the head announces.
bool isWhole(std::string_view answer) {
    const std::size_t headEnd = answer.find("\r\n\r\n");
    if (headEnd == std::string_view::npos) {
        return false;
    }
    constexpr std::string_view LENGTH = "\r\nContent-Length: ";
    const std::size_t at = answer.substr(0, headEnd).find(LENGTH);
    const std::size_t length =
        at == std::string_view::npos ? 0 : std::strtoull(answer.data() + at + LENGTH.size(), nullptr, 10);
    return answer.size() - headEnd - 4 >= length;
}

/// Sends the bytes over a fresh connection and gives back the answer, or what came of it before the server stopped.
std::string exchange(int port, std::string_view bytes) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0) {
        throw std::runtime_error("Cannot open a socket.");
    }
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const timeval patience{.tv_sec = 0, .tv_usec = RAW_ANSWER_MICROSECONDS};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string answer;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        static_cast<void>(::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL));
        char buffer[4096];
        while (!isWhole(answer) && answer.size() < RAW_ANSWER_BYTES) {
            const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
            if (got <= 0) {
                break;
            }
            answer.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(socket);
    return answer;
}

std::string replaced(std::string text, std::string_view name, std::string_view value) {
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size())) {
        text.replace(at, name.size(), value);
    }
    return text;
}

class Session {
public:
    explicit Session(const std::filesystem::path& data)
        : _store(ServerOptions{
              .dataFolder = data,
              .clock = [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(_now)); },
              .seed = 1}),
          _assets({Place::place().root / "content"}), _api(_store, _assets, "http://127.0.0.1:1/") {
        _store.transact(sandbox::enrolFriends);
        run("POST access/login uuid=fuzz-guest");
    }

    /// Whether the line was a request that was answered.
    bool run(std::string_view line) {
        const auto [verb, rest] = split(line);
        if (verb == "WAIT") {
            _now += std::clamp<std::int64_t>(std::atoll(std::string(rest).c_str()), 0, 10 * DAY);
            return false;
        }
        if (verb == "RAW") {
            return sendRaw(replaced(expand(rest), "\\n", "\r\n"));
        }
        const auto [path, body] = split(rest);
        Request request{.method = verb == "GET" ? Method::Get : Method::Post,
                        .path = expand(path),
                        .body = expand(body),
                        .session = verb == "POST" ? _cookie : ""};
        return answer(request);
    }

private:
    static std::pair<std::string_view, std::string_view> split(std::string_view text) {
        const std::size_t blank = text.find(' ');
        if (blank == std::string_view::npos) {
            return {text, {}};
        }
        return {text.substr(0, blank), text.substr(blank + 1)};
    }

    std::string expand(std::string_view text) const {
        std::string expanded = replaced(std::string(text), "$SESSION", _cookie);
        expanded = replaced(std::move(expanded), "$ID", std::to_string(_id));
        expanded = replaced(std::move(expanded), "$TOKEN", PLAYER_TOKEN);
        return replaced(std::move(expanded), "$VERSION", PELLAMOR_VERSION);
    }

    /// As the server answers: a refusal is an answer, and anything else thrown would be its own fault.
    bool answer(const Request& request) {
        try {
            respond(request);
        } catch (const Refusal&) {
            return false;
        }
        return true;
    }

    Response respond(const Request& request) {
        Response response = request.method == Method::Get ? _assets.serve(request.path) : _api.answer(request);
        if (response.body.find(SECRET) != std::string::npos) {
            throw std::logic_error("The path /" + request.path + " reached a file outside the content");
        }
        if (!response.session.empty()) {
            _cookie = response.session;
        }
        checkCaller();
        return response;
    }

    /// Whether the listener handed the request on. The listener's thread calls in while this one waits for the answer.
    bool sendRaw(std::string_view bytes) {
        Place& place = Place::place();
        bool handed = false;
        std::exception_ptr fault;
        place.answerWith([&](const Request& request) {
            handed = true;
            try {
                return respond(request);
            } catch (const Refusal& refusal) {
                return errorResponse(refusal.status(), refusal.what());
            } catch (const std::exception&) {
                fault = std::current_exception();
                return errorResponse(Status::InternalError, "The server has a problem.");
            }
        });
        exchange(place.listener().port(), bytes);
        place.answerWith(nullptr);
        if (fault) {
            std::rethrow_exception(fault);
        }
        return handed;
    }

    /// The caller's account holds what the app can: no debt, and no more than 32 bits.
    void checkCaller() {
        _store.transact([&](Transaction& tx) {
            const auto account = accounts::findBySession(tx, _cookie);
            if (!account) {
                return;
            }
            _id = account->id;
            for (const Coins amount : {account->coins, account->coinsCollected, account->freeplays}) {
                if (amount < 0 || amount > MAX_AMOUNT) {
                    throw std::logic_error(fmt::format("Account {} holds {}", account->id, amount));
                }
            }
        });
    }

    std::int64_t _now = START_SECONDS;
    Store _store;
    AssetHost _assets;
    Api _api;
    std::string _cookie;
    Id _id = 0;
};

}  // namespace
}  // namespace pellamor::server

namespace pellamor::fuzz {

bool fuzzServer(const std::uint8_t* data, std::size_t size) {
    using namespace server;
    const std::filesystem::path folder = Place::place().root / "data";
    std::filesystem::remove_all(folder);
    Session session(folder);

    bool answered = false;
    std::string_view script(reinterpret_cast<const char*>(data), size);
    for (std::size_t count = 0; !script.empty() && count < MAX_REQUESTS; ++count) {
        const std::size_t end = std::min(script.find('\n'), script.size());
        answered = session.run(script.substr(0, end)) || answered;
        script.remove_prefix(std::min(end + 1, script.size()));
    }
    return answered;
}

}  // namespace pellamor::fuzz
