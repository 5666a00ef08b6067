#pragma once

#include <stdexcept>
#include <string>

namespace pellamor::server {

enum class Status {
    Unanswered = 0,  ///< the connection closes instead
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    InternalError = 500,
};

/// Turns a request down and undoes what it has done so far. The reason is logged, so it never quotes the request.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), _status(status) {}

    Status status() const { return _status; }

private:
    Status _status;
};

}  // namespace pellamor::server
