#pragma once

#include "core/utils/Json.h"
#include "platform/display/DisplayObject.h"

#include <map>

namespace pellamor {

class SceneItem;
class LibraryLoader;

/// Scenes by name. One whose type builds nothing is null.
using Scenes = std::map<std::string, Ref<DisplayObject>, std::less<>>;

/// An item that could not be built. The message holds the names that lead down to it.
class SceneError : public std::runtime_error {
public:
    SceneError(std::string path, std::string problem)
        : std::runtime_error("Item '" + path + "': " + problem), path(std::move(path)), problem(std::move(problem)) {}

    std::string path;
    std::string problem;
};

/// Turns the items of a scene descriptor into display trees, with the builders of `ItemTypes`. It is a cheap value.
/// Whatever it builds is disposed with its library.
class SceneParser {
public:
    /// The library that textures, particles and rules come from when there is no descriptor.
    void setLoader(LibraryLoader& library) { _library = &library; }
    /// Throws when there is none.
    LibraryLoader& loader() const;

    /// Builds every scene of the descriptor, which it keeps for its references. Throws a `SceneError`.
    Scenes createScene(std::shared_ptr<const Json> descriptor, LibraryLoader& library);

    /// Builds one item, with its reference merged in; null for the types that build nothing. Throws a `SceneError`.
    Ref<DisplayObject> parseItem(const SceneItem& item) const;

    /// The descriptor's partial item of that name; an absent item when there is none.
    SceneItem reference(std::string_view name) const;

private:
    friend class SceneItem;

    Ref<DisplayObject> build(const SceneItem& source, std::string_view defaultType) const;

    std::shared_ptr<const Json> _descriptor;
    LibraryLoader* _library = nullptr;
};

}  // namespace pellamor
