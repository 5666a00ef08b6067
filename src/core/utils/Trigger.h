#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace pellamor {

/// Binds a function (for a member, with its object first) and arguments into a callback that works once, whichever of
/// its copies is called. It ignores the arguments it is called with, and answers a default from the second call on.
template <class Function, class... Args>
auto triggerWithParameters(Function function, Args... args) {
    auto call = std::bind_front(std::move(function), std::move(args)...);
    using Call = decltype(call);
    using Result = std::invoke_result_t<Call&>;
    return [held = std::make_shared<std::optional<Call>>(std::move(call))](const auto&...) -> Result {
        if (!*held) {
            return Result();
        }
        Call taken = std::move(**held);
        held->reset();
        return taken();
    };
}

}  // namespace pellamor
