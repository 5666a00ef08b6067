#pragma once

#include "platform/render/Texture.h"
#include "scenes/loaders/SceneParser.h"

namespace pellamor {

/// A builder's view of one item of a scene descriptor, or of any object inside one. It is a cheap value that may be
/// kept. Its readers are the lenient ones of `core/utils/Json.h`; an absent item tests false and has no keys.
///
///     reel->setPadding({item.number("padding_x"), item.number("padding_y")});
///     item.apply("loopTimes", *animation, &PrizeAnimation::setLoopTimes);
class SceneItem {
public:
    SceneItem() = default;
    SceneItem(std::shared_ptr<const Json> keys, SceneParser parser)
        : _keys(std::move(keys)), _parser(std::move(parser)) {}

    explicit operator bool() const;
    bool has(std::string_view key) const { return json::has(holderOf(key), key); }
    std::string id() const { return text("id"); }
    /// In lower case.
    std::string type(std::string_view fallback = "sprite") const;

    std::string text(std::string_view key, std::string fallback = {}) const { return get(key, std::move(fallback)); }
    float number(std::string_view key, float fallback = 0) const { return get(key, fallback); }
    int integer(std::string_view key, int fallback = 0) const { return get(key, fallback); }
    bool flag(std::string_view key, bool fallback = false) const { return get(key, fallback); }
    std::vector<std::string> texts(std::string_view key) const { return get(key, std::vector<std::string>()); }

    template <class T>
    std::optional<T> optional(std::string_view key) const {
        return json::optional<T>(holderOf(key), key);
    }
    template <class T>
    T get(std::string_view key, T fallback) const {
        return optional<T>(key).value_or(std::move(fallback));
    }
    /// Throws, naming the key, when it is missing.
    template <class T>
    T required(std::string_view key) const {
        return json::required<T>(holderOf(key), key);
    }
    /// Hands the key's value to a setter, if it has one.
    template <class Object, class Class, class Value>
    void apply(std::string_view key, Object& object, void (Class::*setter)(Value)) const {
        if (auto value = optional<std::remove_cvref_t<Value>>(key)) {
            (object.*setter)(*std::move(value));
        }
    }

    /// A colour read as a number: 16773120, "16773120" or "0xfff000". Anything else is black.
    Color color(std::string_view key, Color fallback = BLACK) const;
    /// A colour read in base 16: "fff000" or "0xfff000". Anything else is black.
    Color hexColor(std::string_view key, Color fallback = BLACK) const;
    /// From a text of four numbers, "x y width height", or of two.
    std::optional<Rect> rect(std::string_view key) const;
    std::optional<Point> point(std::string_view key) const;
    /// The keys "x" and "y", "width" and "height", and all four; 0 where absent.
    Point position() const { return {number("x"), number("y")}; }
    Size size() const { return {number("width"), number("height")}; }
    Rect box() const { return {number("x"), number("y"), number("width"), number("height")}; }

    /// The library's texture that the key names; none when the key is absent or empty.
    Texture texture(std::string_view key) const;
    /// As `texture`, with the language's code in place of the name's "%s".
    Texture localizedTexture(std::string_view key) const;

    /// The object under a key; the objects of the array under a key; and our own keys, sorted.
    SceneItem sub(std::string_view key) const;
    std::vector<SceneItem> list(std::string_view key) const;
    std::vector<std::string> keys() const;
    /// The key's value as it stands, for a reader that takes JSON.
    const Json& value(std::string_view key) const { return json::at(holderOf(key), key); }

    LibraryLoader& library() const { return _parser.loader(); }
    /// The descriptor's reference of that name; throws when there is none.
    SceneItem reference(std::string_view name) const;

    /// This item with the keys of the reference that it names laid over its own. Building does this by itself.
    SceneItem withReference() const;

    /// Builds this item; see `SceneParser::parseItem`.
    Ref<DisplayObject> build(std::string_view defaultType = "sprite") const {
        return _parser.build(*this, defaultType);
    }
    /// As `build`, but null unless the item is there and gives a `T`.
    template <class T>
    Ref<T> buildAs(std::string_view defaultType = "sprite") const {
        return *this ? std::dynamic_pointer_cast<T>(build(defaultType)) : nullptr;
    }

private:
    friend class SceneParser;

    /// The object whose value for the key holds: the reference, if it has the key.
    const Json& holderOf(std::string_view key) const;
    /// An item for a part of the key's value.
    SceneItem nested(std::string_view key, const Json& part) const;

    std::shared_ptr<const Json> _keys;
    std::shared_ptr<const Json> _merged;
    SceneParser _parser;
    int _depth = 0;
};

}  // namespace pellamor
