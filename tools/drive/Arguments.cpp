/*
 * Turns the words of a script line into numbers, joined text or key=value pairs. Words that do not
 * fit end in `fail`, which throws, so callers get usable values or none.
 */
#include "drive/Arguments.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace pellamor::drive {
namespace {

template <class T>
T parse(const std::string& word, std::string_view kind) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up, so "12x" fails although 12 was read. The last test turns
    // away "inf" and "nan", which from_chars accepts for a double.
    if (error != std::errc() || end != word.data() + word.size() || value < 0 || !std::isfinite(value)) {
        fail("'{}' is not {} from 0 up", word, kind);
    }
    return value;
}

}  // namespace

double Arguments::number(std::size_t index) const {
    return parse<double>((*this)[index], "a number");
}

int Arguments::parseInteger(const std::string& word) {
    return parse<int>(word, "a whole number");
}

std::string Arguments::textFrom(std::size_t index) const {
    // An index past the last word is cut back to the end and gives an empty text.
    return fmt::to_string(fmt::join(_words.begin() + std::min(index, size()), _words.end(), " "));
}

std::vector<std::pair<std::string, std::string>> Arguments::settingsFrom(std::size_t index) const {
    std::vector<std::pair<std::string, std::string>> settings;
    for (; index < size(); ++index) {
        const std::string& word = _words[index];
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) {
            fail("'{}' is not key=value", word);
        }
        // Only the first '=' splits: "a=b=c" gives the key "a" and the value "b=c".
        settings.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
    return settings;
}

}  // namespace pellamor::drive
