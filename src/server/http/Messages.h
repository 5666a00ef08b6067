#pragma once

#include "server/utils/Refusal.h"

#include <functional>
#include <string>

namespace pellamor::server {

enum class Method { Get, Post };

struct Request {
    Method method = Method::Post;
    std::string path;  ///< decoded, without the leading slash and the query
    std::string body;
    std::string session;  ///< from the cookie
};

struct Response {
    Status status = Status::Ok;
    std::string body;
    std::string contentType = "application/json";
    std::string session;  ///< for the cookie, when the request has opened one
};

using Handler = std::function<Response(const Request&)>;

/// The answer to a request that is turned down.
Response errorResponse(Status status, const std::string& reason);

}  // namespace pellamor::server
