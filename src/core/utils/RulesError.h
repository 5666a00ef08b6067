#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace pellamor {

/// A game's rules cannot be played.
class RulesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws a `RulesError` that names the key, unless the condition holds.
inline void requireRule(bool holds, std::string_view key, std::string_view problem) {
    if (!holds) {
        throw RulesError(std::string(key) + ": " + std::string(problem));
    }
}

}  // namespace pellamor
