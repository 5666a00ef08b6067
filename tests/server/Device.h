#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace pellamor::server {

using Json = nlohmann::json;
using Form = std::map<std::string, std::string>;

struct Reply {
    int status = 0;  ///< 0 when the connection failed
    std::string body;

    Json json() const { return Json::parse(body); }
};

/// Talks to a server as the app does, keeping the cookie and what the last login told it.
class Device {
public:
    explicit Device(int port) : port(port) {}

    Reply get(const std::string& path) const;
    Reply send(const std::string& path, const std::string& body);
    Reply post(const std::string& path, const Form& form = {});

    /// Adds the session id.
    Reply postJson(const std::string& path, Json body = Json::object());

    /// Both give the answer's `user`.
    Json login(const Form& credentials = {}) { return enter("access/login", credentials); }
    Json enter(const std::string& path, const Form& credentials);

    Reply save(int coins, int level = 1, int collected = 0);

    /// The path with the account's id after it.
    std::string own(const std::string& path) const { return path + std::to_string(id); }

    int port;
    std::int64_t id = 0;
    std::string cookie;
    std::string sessionId;
    Json platform;
};

std::string encode(const Form& form);

}  // namespace pellamor::server
