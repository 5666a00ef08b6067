#include "fuzz/Fuzzers.h"
#include "server/api/Api.h"
#include "server/http/AssetHost.h"
#include "server/store/Accounts.h"
#include "server/store/Sandbox.h"
#include "server/utils/Fields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

// The input is a script of requests, one a line, answered in order as the server's threads would answer them:
//
//     POST user/update/$ID scope=["coins"]&data=[500]      with the cookie of the latest login
//     ANON payment/loadcoins/ios                           without a cookie
//     GET zkbv$VERSION/mobile_lobby.zkb
//     WAIT 3600                                            moves the clock on
//
// Before it, a guest has logged in. $SESSION, $ID and $TOKEN stand for the session, the account's id and the sandbox
// player's access token; $VERSION for the version in the paths of libraries.
namespace pellamor::server {
namespace {

constexpr std::int64_t START_SECONDS = 1'800'000'000;
constexpr std::size_t MAX_REQUESTS = 64;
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

    static void write(const std::filesystem::path& file, std::string_view text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path root;
};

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
        Response response;
        try {
            response = request.method == Method::Get ? _assets.serve(request.path) : _api.answer(request);
        } catch (const Refusal&) {
            return false;
        }
        if (response.body.find(SECRET) != std::string::npos) {
            throw std::logic_error("The path /" + request.path + " reached a file outside the content");
        }
        if (!response.session.empty()) {
            _cookie = response.session;
        }
        checkCaller();
        return true;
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
