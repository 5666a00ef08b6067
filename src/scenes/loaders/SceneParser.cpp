/*
 * Builds display objects from the items of a descriptor. Items carry a copy of the parser, so
 * SceneItem::build leads back to build here, which lays the reference over the item, picks a
 * builder by type and hands the result to the library. Errors gather the labels of the enclosing
 * items on their way out.
 */
#include "scenes/loaders/SceneParser.h"

#include "platform/log/Logger.h"
#include "scenes/loaders/ItemTypes.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor {

namespace {

/// No screen comes near it: only references that hold each other go this deep.
constexpr int MAX_ITEM_DEPTH = 40;

std::string labelOf(const SceneItem& item, std::string_view defaultType) {
    return item.text("id", "<" + item.text("reference", item.type(defaultType)) + ">");
}

}  // namespace

LibraryLoader& SceneParser::loader() const {
    if (!_library) {
        throw std::logic_error("The scene parser has no library");
    }
    return *_library;
}

Scenes SceneParser::createScene(std::shared_ptr<const Json> descriptor, LibraryLoader& library) {
    _descriptor = std::move(descriptor);
    _library = &library;
    // Both fields have to be set before this, because the item takes a copy of the parser as it is
    // now.
    const SceneItem items = SceneItem(_descriptor, *this).sub("scenes");
    Scenes scenes;
    for (const std::string& key : items.keys()) {
        const SceneItem item = items.sub(key).withReference();
        // The id is read after the reference is laid over, so it may come from there; a repeated
        // id keeps the later scene.
        scenes[item.id()] = item.build();
    }
    return scenes;
}

Ref<DisplayObject> SceneParser::parseItem(const SceneItem& item) const {
    SceneItem ours = item;
    ours._parser = *this;
    return ours.build();
}

SceneItem SceneParser::reference(std::string_view name) const {
    return SceneItem(_descriptor, *this).sub("references").sub(name);
}

Ref<DisplayObject> SceneParser::build(const SceneItem& source, std::string_view defaultType) const {
    const SceneItem item = source.withReference();
    try {
        if (item._depth > MAX_ITEM_DEPTH) {
            throw JsonError("Items are nested too deeply; do references refer to each other?");
        }
        const ItemTypes::Builder* builder = ItemTypes::instance().find(item.type(defaultType));
        // A type without a builder gives a plain sprite container, not an error.
        Ref<DisplayObject> built = builder ? (*builder)(item) : makeContainer<Sprite>(item);
        if (built && _library) {
            _library->adopt(built);
        }
        return built;
    } catch (const SceneError& inner) {
        // Each level puts its label in front: a fault in "play" inside "menu" reads "menu.play",
        // with the problem unchanged.
        throw SceneError(labelOf(item, defaultType) + "." + inner.path, inner.problem);
    } catch (const std::exception& error) {
        throw SceneError(labelOf(item, defaultType), describeException(error));
    }
}

}  // namespace pellamor
