#pragma once

#include <functional>
#include <utility>

namespace pellamor {

using Callback = std::function<void()>;

/// Calls the function when it is set. It runs from a copy, so it may replace or clear itself.
template <class Signature, class... Args>
void callIfSet(const std::function<Signature>& function, Args&&... args) {
    if (const auto copy = function) {
        copy(std::forward<Args>(args)...);
    }
}

/// Clears the function and calls what it held, if anything: for callbacks that must run only once.
template <class Signature, class... Args>
void callOnce(std::function<Signature>& function, Args&&... args) {
    if (const auto taken = std::exchange(function, nullptr)) {
        taken(std::forward<Args>(args)...);
    }
}

/// Logs the exception being handled, with its nested causes. Only for use inside a catch block.
void logCurrentException(const char* doing) noexcept;

/// Runs a handler on the platform's behalf: what it throws is logged, and the frame goes on.
template <class Function>
void runLogged(const char* doing, Function&& function) noexcept {
    try {
        function();
    } catch (...) {
        logCurrentException(doing);
    }
}

}  // namespace pellamor
