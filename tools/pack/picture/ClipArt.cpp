#include "pack/picture/ClipArt.h"

#include "pack/support/Json.h"

#include <fmt/format.h>

namespace pellamor::pack {

namespace {

constexpr int DEFAULT_SIZE = 128;
constexpr size_t MAX_SUGGESTIONS = 10;
constexpr std::string_view ENTRY_START = "\n\t\t\"";
constexpr std::string_view ENTRY_END = "\n\t\t}";

}  // namespace

std::string ClipArt::document(const std::string& name) const {
    const auto found = index().find(name);
    if (found == index().end()) {
        auto similar = search(name.substr(0, name.find_first_of("-_ ")));
        similar.resize(std::min(similar.size(), MAX_SUGGESTIONS));
        throw ContentError(fmt::format("unknown clip art '{}' (similar: {})", name, fmt::join(similar, ", ")));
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
        if (name.find(word) != std::string_view::npos && !name.ends_with("skin-tone")) {
            names.emplace_back(name);
        }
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
