#pragma once

#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace pellamor::drive {

/// Ends the run; the script's runner adds the line.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

/// The words of a line after its command. A reader fails the line when a word is not what it needs.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words = {}) : _words(std::move(words)) {}

    std::size_t size() const { return _words.size(); }
    const std::string& operator[](std::size_t index) const { return _words.at(index); }

    double number(std::size_t index) const;
    double numberOr(std::size_t index, double fallback) const { return index < size() ? number(index) : fallback; }
    int integer(std::size_t index) const { return parseInteger((*this)[index]); }
    /// The words from that one on, one blank apart.
    std::string textFrom(std::size_t index) const;
    /// The words from that one on, each of the form key=value.
    std::vector<std::pair<std::string, std::string>> settingsFrom(std::size_t index) const;

    static int parseInteger(const std::string& word);

private:
    std::vector<std::string> _words;
};

/// What a word stands for, among the words that may be used there.
template <class T>
T choose(const std::string& word, const std::map<std::string, T>& choices) {
    if (const auto found = choices.find(word); found != choices.end()) {
        return found->second;
    }
    std::string known;
    for (const auto& choice : choices) {
        known += " " + choice.first;
    }
    fail("'{}' is not one of:{}", word, known);
}

}  // namespace pellamor::drive
