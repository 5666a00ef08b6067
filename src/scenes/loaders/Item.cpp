/*
 * Reads typed values from one JSON object and, once merged, from a second one that it refers to.
 * `holderOf()` picks which of the two a key comes from, and `nested()` wraps a part of that object
 * as a new item. Absent geometry and texture keys give empty results, while malformed number lists
 * and references unknown to `reference()` throw JsonError.
 */
#include "scenes/loaders/Item.h"

#include "core/utils/Utils.h"
#include "scenes/loaders/Colors.h"
#include "scenes/loaders/LibraryLoader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace pellamor {

namespace {

const Json& nothing() {
    // Static, because `holderOf()` hands it out by reference.
    static const Json NONE;
    return NONE;
}

template <std::size_t Count>
std::array<float, Count> parseNumbers(std::string_view key, const std::string& text) {
    std::istringstream words(text);
    // The classic locale keeps "1.5" readable where the global locale uses a decimal comma.
    words.imbue(std::locale::classic());
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
        // Spaces separate the numbers: "10 20" makes a point, "10" and "10,20" throw, and words
        // after the last needed number are ignored.
        if (!(words >> number)) {
            throw JsonError(fmt::format("'{}' needs {} numbers, not \"{}\"", key, Count, text));
        }
    }
    return numbers;
}

}  // namespace

Item::operator bool() const {
    return _keys && _keys->is_object();
}

std::string Item::type(std::string_view fallback) const {
    std::string name = text("type", std::string(fallback));
    // Builders are registered under lower-case names, so the type has to be lowered to be found.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

Color Item::color(std::string_view key, Color fallback) const {
    return has(key) ? numericColor(value(key)) : fallback;
}

Color Item::hexColor(std::string_view key, Color fallback) const {
    return has(key) ? hexadecimalColor(text(key)) : fallback;
}

std::optional<Rect> Item::rect(std::string_view key) const {
    if (!has(key)) {
        return std::nullopt;
    }
    const auto [x, y, width, height] = parseNumbers<4>(key, text(key));
    return Rect{x, y, width, height};
}

std::optional<Point> Item::point(std::string_view key) const {
    if (!has(key)) {
        return std::nullopt;
    }
    const auto [x, y] = parseNumbers<2>(key, text(key));
    return Point{x, y};
}

Texture Item::texture(std::string_view key) const {
    const std::string name = text(key);
    return name.empty() ? Texture() : library().getTexture(name);
}

Texture Item::localizedTexture(std::string_view key) const {
    const std::string name = text(key);
    return name.empty() ? Texture() : library().getTexture(Utils::localize(name));
}

Item Item::sub(std::string_view key) const {
    return nested(key, value(key));
}

std::vector<Item> Item::list(std::string_view key) const {
    std::vector<Item> items;
    for (const Json& element : json::elements(value(key))) {
        items.push_back(nested(key, element));
    }
    return items;
}

std::vector<std::string> Item::keys() const {
    // The set drops duplicates and sorts: keys x and id merged with x and width give id, width, x.
    std::set<std::string> names;
    for (const auto& holder : {_keys, _merged}) {
        for (const auto& [name, value] : json::members(holder ? *holder : nothing())) {
            names.insert(name);
        }
    }
    return {names.begin(), names.end()};
}

Item Item::reference(std::string_view name) const {
    Item found = _parser.reference(name);
    if (!found) {
        throw JsonError(fmt::format("There is no reference '{}'", name));
    }
    found._depth = _depth + 1;
    return found;
}

// Returns a copy and leaves this item unmerged. Only the referenced object's own keys are taken,
// not those of a reference inside it, and an item that is already merged stays as it is.
Item Item::withReference() const {
    Item item = *this;
    if (!_merged && has("reference")) {
        item._merged = _parser.reference(text("reference"))._keys;
    }
    return item;
}

// A merged key wins over the item's own: with x 5 here and x 9 in the reference, the reference's
// object is returned.
const Json& Item::holderOf(std::string_view key) const {
    if (_merged && json::has(*_merged, key)) {
        return *_merged;
    }
    return _keys ? *_keys : nothing();
}

Item Item::nested(std::string_view key, const Json& part) const {
    // The new pointer aims at the part but shares ownership of the object around it, so the part
    // stays alive after this item is gone. The key tells which of the two objects that is.
    const auto& holder = &holderOf(key) == _merged.get() ? _merged : _keys;
    Item item(std::shared_ptr<const Json>(holder, &part), _parser);
    item._depth = _depth + 1;
    return item;
}

}  // namespace pellamor
