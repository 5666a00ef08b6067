/*
 * Sorts a library's JSON into tables of pictures, effects, music and emitters, plus a descriptor
 * that refers to them by name. The value has to go through tidy() first, which removes nulls and
 * nested lists. The constructor then fills the tables from the named sections, copies the scenes,
 * references and styles, and walks those to replace each recipe written inline with its name. All
 * recipes enter a table through add(), which tolerates a repeated equal recipe and rejects a
 * different one under the same name.
 */
#include "pack/library/Recipes.h"

#include "pack/support/Files.h"

#include <fmt/format.h>

namespace pellamor::pack {

namespace {

constexpr size_t GENERATED_NAME_DIGITS = 10;

// Turns [[a, null], b, [[c]]] into a, b, c. The elements are moved out, so the caller has to
// replace the old list.
void appendFlattened(Json& list, Json& value) {
    if (value.is_array()) {
        for (Json& element : value) {
            appendFlattened(list, element);
        }
    } else if (!value.is_null()) {
        list.push_back(std::move(value));
    }
}

/// No name that code looks up by prefix begins with "~".
std::string generatedName(const Json& recipe) {
    // The name comes from the content, so the same recipe written in two scenes gets one name and
    // shares one table entry.
    return "~" + digest(recipe.dump()).substr(0, GENERATED_NAME_DIGITS);
}

void add(Recipes::Table& table, const std::string& name, const Json& body, const std::string& place) {
    // An existing entry stays untouched, so its place remains the one where the recipe was first
    // met.
    const auto [entry, isNew] = table.try_emplace(name, Recipes::Recipe{body, place});
    if (!isNew && entry->second.body != body) {
        throw ContentError(fmt::format("{}: the name '{}' is taken by {}", place, name, entry->second.place));
    }
}

/// Scenes may be listed, or keyed by their ids.
Json scenesById(const Json& scenes) {
    Json keyed = Json::object();
    for (const auto& [key, scene] : scenes.items()) {
        // For a list the keys are just indices, so each scene needs an id. In an object an id
        // inside the scene wins over its key: {lobby: {id: "main"}} is filed under "main".
        const std::string id = scenes.is_array() ? required(scene, "id").get<std::string>() : scene.value("id", key);
        if (keyed.contains(id)) {
            throw ContentError("two scenes are named '" + id + "'");
        }
        (keyed[id] = scene)["id"] = id;
    }
    return keyed;
}

}  // namespace

void tidy(Json& value) {
    if (value.is_object()) {
        std::erase_if(value.get_ref<Json::object_t&>(), [](const auto& entry) { return entry.second.is_null(); });
        // Lists under other keys keep their nesting and their nulls.
        for (const char* key : {"scenes", "children", "layers", "frames", "tracks", "places"}) {
            if (value.contains(key) && value[key].is_array()) {
                Json flat = Json::array();
                appendFlattened(flat, value[key]);
                value[key] = std::move(flat);
            }
        }
    }
    // Descends after flattening, so that the parts are visited where they finally stand.
    if (value.is_structured()) {
        std::ranges::for_each(value, tidy);
    }
}

std::string placeOf(const std::string& parent, const std::string& key, const Json& part) {
    // The list of children adds no step of its own: under scenes.main a child with the id title is
    // "scenes.main.title", and the third child without an id is "scenes.main.2".
    if (key == "children") {
        return parent;
    }
    return parent + "." + (part.contains("id") && part["id"].is_string() ? part["id"].get<std::string>() : key);
}

Recipes::Recipes(std::string name, const Json& library) : _name(std::move(name)) {
    for (const auto& [key, picture] : optional(library, "pictures").items()) {
        addPicture(key, picture, "pictures." + key);
    }
    for (const auto& [section, table] :
         {std::pair{"sounds", &_effects}, {"music", &_music}, {"particles", &_emitters}}) {
        for (const auto& [key, recipe] : optional(library, section).items()) {
            add(*table, key, recipe, section + ("." + key));
        }
    }
    _descriptor["scenes"] = scenesById(optional(library, "scenes"));
    for (const char* key : {"references", "styles"}) {
        if (library.contains(key)) {
            _descriptor[key] = library[key];
        }
    }
    // Runs after the named sections are in their tables, so a clash is reported at the inline
    // recipe. The values are changed in place within the descriptor.
    for (const auto& [key, section] : _descriptor.items()) {
        liftInlineRecipes(section, key);
    }
    if (library.value("globalAtlases", false)) {
        _descriptor["global_atlases"] = true;
    }
}

// The keys `draw`, `tracks` and `emitter` mark a recipe. A recipe is filed before its value is
// overwritten by the name, and the walk does not go on inside it.
void Recipes::liftInlineRecipes(Json& value, const std::string& place) {
    if (value.contains("draw")) {
        value = addPicture(value.value("name", generatedName(value)), value, place);
    } else if (value.contains("tracks")) {
        // Sound ids are app-wide, and a library takes its own along when it is disposed.
        const std::string id = _name + generatedName(value);
        add(_effects, id, value, place);
        value = id;
    } else if (value.contains("emitter")) {
        const std::string name = generatedName(value);
        add(_emitters, name, value, place);
        value = name;
    } else if (value.is_structured()) {
        for (const auto& [key, part] : value.items()) {
            liftInlineRecipes(part, placeOf(place, key, part));
        }
    }
}

std::string Recipes::addPicture(const std::string& name, Json picture, const std::string& place) {
    if (!picture.contains("draw")) {
        throw ContentError(place + ": not a picture (a list of pictures goes into d.frames)");
    }
    // Without its name, a picture written inline equals the same one listed under that name in
    // `pictures`, and add() accepts both.
    picture.erase("name");
    if (picture["draw"] != "frames") {
        add(_pictures, name, picture, place);
        return name;
    }
    within(place, [&] { allowKeys(picture, {"draw", "frames", "first", "digits", "density", "trim", "page"}); });
    Json& frames = picture["frames"];
    if (frames.empty()) {
        throw ContentError(place + ": no frames");
    }
    size_t number = picture.value("first", 0U);
    // Wide enough for the last number: 12 frames from 1 run from _01 to _12, and 101 frames from 0
    // need three digits, from _000 to _100. The check for no frames above keeps the subtraction
    // from wrapping around.
    const size_t digits =
        std::max<size_t>(picture.value("digits", 2U), std::to_string(number + frames.size() - 1).size());
    for (Json& frame : frames) {
        for (const char* key : {"density", "trim", "page"}) {
            if (picture.contains(key)) {
                // A setting of the whole sequence replaces the frame's own.
                frame[key] = picture[key];
            }
        }
        // A frame may itself be a sequence, whose frames then get a second number after the first.
        addPicture(fmt::format("{}_{:0{}}", name, number++, digits), frame, place);
    }
    return name + "_";
}

}  // namespace pellamor::pack
