/*
 * Turns calls into HTTP requests to a server on the loopback address and keeps what the answers
 * hand out. post() and postJson() both go through send(), which carries the cookie; enter() logs
 * in through post() and stores the id, session id and platform for later calls.
 */
#include "server/Device.h"

#include <httplib.h>

namespace pellamor::server {

std::string encode(const Form& form) {
    return httplib::detail::params_to_query_str({form.begin(), form.end()});
}

Reply Device::get(const std::string& path) const {
    const auto result = httplib::Client("127.0.0.1", port).Get("/" + path);
    return result ? Reply{result->status, result->body} : Reply{};
}

Reply Device::send(const std::string& path, const std::string& body) {
    // Another cookie goes first, so the server has to find its own among several.
    const auto result =
        httplib::Client("127.0.0.1", port)
            .Post("/" + path, {{"Cookie", "theme=gold; " + cookie}}, body, "application/x-www-form-urlencoded");
    if (!result) {
        return {};
    }
    if (const std::string header = result->get_header_value("Set-Cookie"); !header.empty()) {
        // Only the name and value go back: "a=1; Path=/" is kept as "a=1".
        cookie = header.substr(0, header.find(';'));
    }
    return {result->status, result->body};
}

Reply Device::post(const std::string& path, const Form& form) {
    return send(path, encode(form));
}

Reply Device::postJson(const std::string& path, Json body) {
    body["sessionId"] = sessionId;
    return send(path, body.dump());
}

Json Device::enter(const std::string& path, const Form& credentials) {
    const Json answer = post(path, credentials).json();
    // at() throws on an answer without a user, before the id, session id and platform of the last
    // login are touched.
    const Json& user = answer.at("user");
    platform = answer.at("platform");
    id = user.at("account").at("id");
    sessionId = user.at("sessionId");
    return user;
}

Reply Device::save(int coins, int level, int collected) {
    // An array of three objects, in the same order as the three names in `scope`.
    const Json data = {{{"coins", coins}, {"coins_collected", collected}, {"watched_tutorial", 1}},
                       {{"level", level}, {"xp", 40}, {"points", 7}},
                       {{"freeplays", 2}}};
    return post(own("user/update/"), {{"data", data.dump()}, {"scope", R"(["account","progression","freeplays"])"}});
}

}  // namespace pellamor::server
