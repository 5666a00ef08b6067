/*
 * Checks, while a library is being compiled, that the names its scenes use lead to something.
 * checkScenes() walks the scenes and references of the descriptor and judges each string by the
 * key it stands under. checkBonusScenes() goes the other way, from the bonuses of the rules to the
 * ids of the scenes. Both collect their mistakes and throw one error at the end, so that an author
 * sees them together.
 */
#include "pack/library/SceneCheck.h"

#include <fmt/format.h>

namespace pellamor::pack {

namespace {

const std::set<std::string> TEXTURE_KEYS = {"texture",   "upTexture",  "downTexture", "disabledTexture", "hoverTexture",
                                            "textureOn", "textureOff", "panel_image", "dot_image"};
const std::set<std::string> PREFIX_KEYS = {"asset_prefix", "prefix", "ballsPrefix"};
const std::vector<std::string> LANGUAGES = {"en", "pt", "es"};

// Keeps a reference to the recipes, which therefore have to outlive it.
class SceneChecker {
public:
    SceneChecker(const Recipes& recipes, std::set<std::string> textures)
        : _recipes(recipes), _textures(std::move(textures)) {
        // Inline pictures are in this table as well, under the names that now stand in the scenes.
        for (const auto& [name, picture] : recipes.pictures()) {
            _textures.insert(name);
        }
    }

    // A string directly inside a list has its index for a key, so it passes unchecked.
    void visit(const Json& value, const std::string& place) {
        for (const auto& [key, part] : value.items()) {
            if (part.is_structured()) {
                visit(part, placeOf(place, key, part));
            } else if (part.is_string() && !resolves(key, part)) {
                _mistakes.push_back(fmt::format("{}: the library has no {} {}", place, key, part.dump()));
            }
        }
    }

    const std::vector<std::string>& mistakes() const { return _mistakes; }

private:
    bool resolves(const std::string& key, const std::string& name) const {
        if (TEXTURE_KEYS.contains(key)) {
            // An empty name passes under each of these keys, but "blank" only as an `upTexture`.
            return name.empty() || (key == "upTexture" && name == "blank") || hasTexture(name);
        }
        if (PREFIX_KEYS.contains(key)) {
            // A reel puts each symbol's name in place of "%s".
            const std::string prefix = name.substr(0, name.find("%s"));
            // The set is sorted, so the first name not below the prefix is the one to look at: for
            // "ball_" among "back" and "ball_01" that is "ball_01". One match is enough. An empty
            // prefix passes as soon as there is a texture.
            const auto first = _textures.lower_bound(prefix);
            return first != _textures.end() && first->starts_with(prefix);
        }
        if (key == "particle") {
            return _recipes.emitters().contains(name);
        }
        // Strings under keys that are not known here, such as plain text, count as resolved.
        return key != "reference" || optional(_recipes.descriptor(), "references").contains(name);
    }

    // A name with "%s" has to exist in each language: "title_%s" needs title_en, title_pt and
    // title_es. Just the first "%s" is replaced.
    bool hasTexture(const std::string& name) const {
        const size_t slot = name.find("%s");
        return std::ranges::all_of(LANGUAGES, [&](const std::string& language) {
            return _textures.contains(slot == std::string::npos ? name : std::string(name).replace(slot, 2, language));
        });
    }

    const Recipes& _recipes;
    std::set<std::string> _textures;
    std::vector<std::string> _mistakes;
};

}  // namespace

void checkScenes(const Recipes& recipes, std::set<std::string> otherTextures) {
    SceneChecker checker(recipes, std::move(otherTextures));
    for (const char* section : {"scenes", "references"}) {
        checker.visit(optional(recipes.descriptor(), section), section);
    }
    if (!checker.mistakes().empty()) {
        throw ContentError(fmt::format("{}", fmt::join(checker.mistakes(), "\n  ")));
    }
}

void checkBonusScenes(const Json& rules, const Recipes& recipes) {
    const Json& scenes = optional(recipes.descriptor(), "scenes");
    std::vector<std::string> mistakes;
    // A name that is missing or not a string is passed over here.
    const auto expect = [&](const Json& name, const std::string& rule, const std::string& fix) {
        if (name.is_string() && !scenes.contains(name.get<std::string>())) {
            mistakes.push_back(fmt::format("the rules' {} has no scene: {} {}", rule, fix, name.dump()));
        }
    };
    // Only rules with a `slotType` are searched for bonuses under `base_game`; the patterns below
    // are looked at in either case.
    const Json& base = rules.contains("slotType") ? optional(rules, "base_game") : Json::object();
    const Json bonuses = base.is_object() ? optional(base, "bonuses") : Json::object();
    for (const auto& [key, bonus] : bonuses.items()) {
        if (bonus.is_object()) {
            // A bonus under the key wheel with the name Fortune needs a scene with the id Fortune;
            // a scene called wheel does not satisfy it.
            expect(bonus.value("name", Json()), "bonus '" + key + "'",
                   "a bonus scene's id is the bonus's `name` (not its key), so give its scene the id");
        }
    }
    const Json patterns =
        rules.contains("patterns") && rules["patterns"].is_array() ? rules["patterns"] : Json::array();
    for (const Json& pattern : patterns) {
        if (pattern.is_object() && pattern.contains("bonus")) {
            expect(pattern.value("name", Json()), fmt::format("pattern {}", pattern.value("index", Json()).dump()),
                   "a bonus pattern plays the scene of its `name`, so give its scene the id");
        }
    }
    if (!mistakes.empty()) {
        // The message ends with the ids that do exist, which makes a misspelt one easy to spot.
        std::vector<std::string> ids;
        for (const auto& [id, scene] : scenes.items()) {
            ids.push_back(id);
        }
        throw ContentError(
            fmt::format("{}\n  (the library's scenes: {})", fmt::join(mistakes, "\n  "), fmt::join(ids, ", ")));
    }
}

}  // namespace pellamor::pack
