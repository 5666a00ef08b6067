#include "pack/picture/ClipArt.h"

#include "pack/support/Json.h"

#include <fmt/format.h>

#include <numeric>

namespace pellamor::pack {

namespace {

constexpr int DEFAULT_SIZE = 128;
constexpr size_t MAX_SUGGESTIONS = 10;
constexpr std::string_view ENTRY_START = "\n\t\t\"";
constexpr std::string_view ENTRY_END = "\n\t\t}";
/// A name this many letters away from a misspelt one is offered as what was meant.
constexpr size_t NEAR_LETTERS = 2;

/// The number of letters to insert, delete or change to turn one word into the other.
size_t editDistance(std::string_view from, std::string_view to) {
    std::vector<size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (size_t i = 1; i <= from.size(); ++i) {
        size_t diagonal = std::exchange(row[0], i);
        for (size_t j = 1; j <= to.size(); ++j) {
            diagonal = std::exchange(
                row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (from[i - 1] == to[j - 1] ? 0 : 1)}));
        }
    }
    return row.back();
}

bool isToned(std::string_view name) {
    return name.ends_with("skin-tone");
}

}  // namespace

std::string ClipArt::document(const std::string& name) const {
    const auto found = index().find(name);
    if (found == index().end()) {
        throw ContentError(fmt::format("unknown clip art '{}' (similar: {})", name, fmt::join(similar(name), ", ")),
                           name);
    }
    const Json icon = Json::parse(found->second);
    if (icon.contains("parent")) {
        return document(icon["parent"]);
    }
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(viewBox="0 0 {} {}">{}</svg>)",
                       icon.value("width", DEFAULT_SIZE), icon.value("height", DEFAULT_SIZE),
                       icon.at("body").get<std::string>());
}

std::vector<std::string> ClipArt::search(std::string_view word) const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : index()) {
        if (name.find(word) != std::string_view::npos && !isToned(name)) {
            names.emplace_back(name);
        }
    }
    return names;
}

std::vector<std::string> ClipArt::similar(std::string_view misspelt) const {
    // Names a few letters away, names that the word holds or that hold its first part, the nearest first.
    const std::string_view stem = misspelt.substr(0, misspelt.find_first_of("-_ "));
    std::vector<std::pair<size_t, std::string_view>> found;
    for (const auto& [name, entry] : index()) {
        const size_t distance = editDistance(misspelt, name);
        if (!isToned(name) &&
            (distance <= NEAR_LETTERS || (!stem.empty() && name.find(stem) != std::string_view::npos) ||
             (name.size() > NEAR_LETTERS && misspelt.find(name) != std::string_view::npos))) {
            found.emplace_back(distance, name);
        }
    }
    std::ranges::sort(found);
    found.resize(std::min(found.size(), MAX_SUGGESTIONS));
    std::vector<std::string> names;
    for (const auto& [distance, name] : found) {
        names.emplace_back(name);
    }
    return names;
}

// Parsing all 25 MB for a handful of icons would be most of a small library's time. The file's indentation shows
// where each entry lies.
const std::map<std::string_view, std::string_view>& ClipArt::index() const {
    std::call_once(_read, [this] {
        _text = readFile(_path).value_or("");
        const std::string_view text = _text;
        for (size_t at = text.find(ENTRY_START); at != std::string_view::npos; at = text.find(ENTRY_START, at)) {
            const size_t name = at + ENTRY_START.size();
            at = text.find('\n', name);
            if (at != std::string_view::npos && text[at - 1] == '{') {
                const size_t end = text.find(ENTRY_END, at) + ENTRY_END.size();
                _index[text.substr(name, text.find('"', name) - name)] = text.substr(at - 1, end - at + 1);
                at = end;
            }
        }
    });
    if (_index.empty()) {
        throw ContentError("no clip art in " + _path.string() + ": run scripts/setup");
    }
    return _index;
}

}  // namespace pellamor::pack
