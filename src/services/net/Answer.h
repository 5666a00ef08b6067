#pragma once

#include <functional>
#include <string>

namespace pellamor {

/// Why a request brought nothing.
struct RequestFailure {
    /// True when the server took the request and answered `success: false`; false for an error status, a broken
    /// connection or an unreadable answer.
    bool refused = false;
    /// The server's `error`, when it gave one.
    std::string error;
    /// 0 when no answer came.
    int status = 0;
    /// The transport's number for what went wrong with a JSON request; 0 when it has none.
    int errorId = 0;
    /// The answer as it came, for the log; empty when none came.
    std::string text;
};

template <class Answer>
using OnAnswer = std::function<void(const Answer&)>;
using OnFailure = std::function<void(const RequestFailure&)>;

}  // namespace pellamor
