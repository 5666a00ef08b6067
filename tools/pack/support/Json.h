#pragma once

#include "pack/support/ContentError.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace pellamor::pack {

using Json = nlohmann::json;

/// The value under `key`, which the author must give.
inline const Json& required(const Json& object, const char* key) {
    if (!object.contains(key)) {
        throw ContentError(std::string("'") + key + "' is missing from " + object.dump().substr(0, 120));
    }
    return object[key];
}

/// The object or list under `key`, or an empty one.
inline const Json& optional(const Json& object, const char* key) {
    static const Json EMPTY = Json::object();
    return object.contains(key) ? object[key] : EMPTY;
}

/// Refuses other keys than the known ones, so that a misspelt key is not silently ignored.
inline void allowKeys(const Json& object, std::initializer_list<std::string_view> known) {
    if (!object.is_object()) {
        throw ContentError("expected an object, not " + object.dump().substr(0, 120));
    }
    for (const auto& entry : object.items()) {
        if (std::ranges::find(known, entry.key()) == known.end()) {
            throw ContentError("unknown key '" + entry.key() + "'");
        }
    }
}

}  // namespace pellamor::pack
