/*
 * Turns the JSON of a sounds block into categories, ordered by name, with each entry of a
 * category's list going through `readAsset`.
 */
#include "core/sounds/SoundBlock.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

SoundBlock::Asset readAsset(const Json& asset) {
    // Only the id is required; an entry without one fails with its place in front, as in
    // "assets[2]: 'id' is missing".
    return {.id = json::required<std::string>(asset, "id"),
            .volume = json::get(asset, "volume", 1.0F),
            .loop = json::get(asset, "loop", false),
            .file = json::get(asset, "asset", "")};
}

}  // namespace

SoundBlock SoundBlock::read(const Json& block) {
    SoundBlock sounds;
    for (const auto& [name, category] : json::members(block)) {
        sounds.categories.push_back(
            {name, json::get(category, "volume", 1.0F), json::list(category, "assets", readAsset)});
    }
    return sounds;
}

}  // namespace pellamor
