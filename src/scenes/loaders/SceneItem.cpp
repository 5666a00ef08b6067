/*
 * Reads one item of a scene descriptor, looking keys up in two JSON objects: the item's own and,
 * after withReference, the one that its reference names. holderOf chooses between them for the
 * readers of a single key. Parts are handed out by nested, which shares ownership of the JSON
 * instead of copying it and counts the depth that the parser limits.
 */
#include "scenes/loaders/SceneItem.h"

#include "core/utils/Utils.h"
#include "scenes/loaders/Colors.h"
#include "scenes/loaders/LibraryLoader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace pellamor {

namespace {

const Json& nothing() {
    static const Json NONE;
    return NONE;
}

template <std::size_t Count>
std::array<float, Count> parseNumbers(std::string_view key, const std::string& text) {
    std::istringstream words(text);
    // The classic locale keeps the decimal point a point whatever the program's locale is. Numbers
    // are split by whitespace, so "10,20" fails at the comma; text after the last number needed is
    // ignored.
    words.imbue(std::locale::classic());
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
        if (!(words >> number)) {
            throw JsonError(fmt::format("'{}' needs {} numbers, not \"{}\"", key, Count, text));
        }
    }
    return numbers;
}

}  // namespace

SceneItem::operator bool() const {
    return _keys && _keys->is_object();
}

std::string SceneItem::type(std::string_view fallback) const {
    std::string name = text("type", std::string(fallback));
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

Color SceneItem::color(std::string_view key, Color fallback) const {
    return has(key) ? numericColor(value(key)) : fallback;
}

Color SceneItem::hexColor(std::string_view key, Color fallback) const {
    return has(key) ? hexadecimalColor(text(key)) : fallback;
}

std::optional<Rect> SceneItem::rect(std::string_view key) const {
    if (!has(key)) {
        return std::nullopt;
    }
    const auto [x, y, width, height] = parseNumbers<4>(key, text(key));
    return Rect{x, y, width, height};
}

std::optional<Point> SceneItem::point(std::string_view key) const {
    if (!has(key)) {
        return std::nullopt;
    }
    const auto [x, y] = parseNumbers<2>(key, text(key));
    return Point{x, y};
}

Texture SceneItem::texture(std::string_view key) const {
    const std::string name = text(key);
    return name.empty() ? Texture() : library().getTexture(name);
}

Texture SceneItem::localizedTexture(std::string_view key) const {
    const std::string name = text(key);
    return name.empty() ? Texture() : library().getTexture(Utils::localize(name));
}

SceneItem SceneItem::sub(std::string_view key) const {
    return nested(key, value(key));
}

std::vector<SceneItem> SceneItem::list(std::string_view key) const {
    std::vector<SceneItem> items;
    for (const Json& element : json::elements(value(key))) {
        items.push_back(nested(key, element));
    }
    return items;
}

std::vector<std::string> SceneItem::keys() const {
    std::set<std::string> names;
    for (const auto& holder : {_keys, _merged}) {
        for (const auto& [name, value] : json::members(holder ? *holder : nothing())) {
            names.insert(name);
        }
    }
    return {names.begin(), names.end()};
}

SceneItem SceneItem::reference(std::string_view name) const {
    SceneItem found = _parser.reference(name);
    if (!found) {
        throw JsonError(fmt::format("There is no reference '{}'", name));
    }
    // Replaces the depth that the lookup gave, so that following references counts up: from an
    // item at depth 5 the found one has 6, and a circle meets the parser's limit.
    found._depth = _depth + 1;
    return found;
}

SceneItem SceneItem::withReference() const {
    SceneItem item = *this;
    // An item that already has a reference laid over it stays as it is, so a reference named
    // inside the reference is not followed.
    if (!_merged && has("reference")) {
        item._merged = _parser.reference(text("reference"))._keys;
    }
    return item;
}

// The reference wins: an own x of 10 and a reference's x of 40 read as 40, while a key that the
// reference lacks comes from the item.
const Json& SceneItem::holderOf(std::string_view key) const {
    if (_merged && json::has(*_merged, key)) {
        return *_merged;
    }
    return _keys ? *_keys : nothing();
}

SceneItem SceneItem::nested(std::string_view key, const Json& part) const {
    const auto& holder = &holderOf(key) == _merged.get() ? _merged : _keys;
    // Points at the part but shares ownership of what holder owns, so the part stays valid for as
    // long as the item is kept.
    SceneItem item(std::shared_ptr<const Json>(holder, &part), _parser);
    item._depth = _depth + 1;
    return item;
}

}  // namespace pellamor
