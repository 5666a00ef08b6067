#pragma once

#include "pack/support/Json.h"

#include <map>
#include <set>

namespace pellamor::pack {

/// Drops what an author's conditions left as null, and flattens lists within lists of children, layers or frames.
void tidy(Json& value);

/// Everything that one library is made from. Pictures, sounds and emitters that stood inside a scene have been
/// moved into the tables, and the scene holds their names.
class Recipes {
public:
    struct Recipe {
        Json body;
        /// Where the author wrote it.
        std::string place;
    };
    using Table = std::map<std::string, Recipe>;

    /// `library` is the tidied value of a library.jsonnet.
    Recipes(std::string name, const Json& library);

    const Table& pictures() const { return _pictures; }
    const Table& effects() const { return _effects; }
    const Table& music() const { return _music; }
    const Table& emitters() const { return _emitters; }
    /// The descriptor's keys that come straight from the author.
    const Json& descriptor() const { return _descriptor; }

private:
    void liftInlineRecipes(Json& value, const std::string& place);
    /// Returns the texture's name, or the prefix of the frames' names.
    std::string addPicture(const std::string& name, Json picture, const std::string& place);

    std::string _name;
    Table _pictures;
    Table _effects;
    Table _music;
    Table _emitters;
    Json _descriptor = Json::object();
};

/// The name of a part of a scene in messages: its id where it has one, else its key.
std::string placeOf(const std::string& parent, const std::string& key, const Json& part);

}  // namespace pellamor::pack
