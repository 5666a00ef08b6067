#pragma once

#include <stdexcept>
#include <string>

namespace pellamor::pack {

/// A mistake in content, worded for its author.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// A mistake in a word that the author wrote, such as a name: the compiler finds the line that holds it.
    ContentError(const std::string& message, std::string written)
        : std::runtime_error(message), _written(std::move(written)), _plain(message) {}

    /// The word, and the message without the places in front of it; both empty unless the word is known.
    const std::string& written() const { return _written; }
    const std::string& plain() const { return _plain; }

    /// The same mistake, with `place` in front of its message.
    ContentError at(const std::string& place) const {
        ContentError placed(place + ": " + what());
        placed._written = _written;
        placed._plain = _plain;
        return placed;
    }

private:
    std::string _written;
    std::string _plain;
};

/// A mistake whose message begins with the file and line where it lies.
class LocatedError : public ContentError {
public:
    using ContentError::ContentError;
};

/// Runs `work`, and puts `place` in front of the message of whatever it throws.
template <typename Work>
auto within(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const ContentError& error) {
        throw error.at(place);
    } catch (const std::exception& error) {
        throw ContentError(place + ": " + error.what());
    }
}

}  // namespace pellamor::pack
