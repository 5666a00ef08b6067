#pragma once

#include <stdexcept>
#include <string>

namespace pellamor::pack {

/// A mistake in content, worded for its author.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `work`, and puts `place` in front of the message of whatever it throws.
template <typename Work>
auto within(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw ContentError(place + ": " + error.what());
    }
}

}  // namespace pellamor::pack
