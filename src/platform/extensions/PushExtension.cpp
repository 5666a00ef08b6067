/*
 * Turns push tags into compact JSON text, keeping each value a string, number or boolean.
 */
#include "platform/extensions/PushExtension.h"

#include <nlohmann/json.hpp>

namespace pellamor {

std::string describeTags(const PushTags& tags) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& tag : tags) {
        std::visit([&](const auto& value) { object[tag.first] = value; }, tag.second);
    }
    // Invalid UTF-8 is replaced, since a strict dump would throw.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace pellamor
