#include "core/l10n/TextTable.h"

#include "core/utils/Json.h"

#include <nlohmann/json.hpp>

namespace pellamor {

TextTable::TextTable(std::string_view jsonText) {
    const Json source = json::parse(jsonText);
    for (const auto& [key, text] : json::members(source)) {
        _texts.emplace_hint(_texts.end(), key, json::required<std::string>(source, key));
    }
}

const std::string* TextTable::find(std::string_view key) const {
    const auto found = _texts.find(key);
    return found == _texts.end() ? nullptr : &found->second;
}

}  // namespace pellamor
