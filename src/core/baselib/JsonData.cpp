/*
 * Keeps a record's source as a shared, immutable JSON object. Storing a new one runs `refresh()`,
 * where a subclass copies its fields out, and `toString()` writes what `toJson()` puts together.
 */
#include "core/baselib/JsonData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pellamor::baselib {

void JsonData::parseDataProvider(std::string_view text) {
    setDataProvider(json::parse(text));
}

void JsonData::setDataProvider(Json data) {
    _dataProvider = std::make_shared<const Json>(std::move(data));
    // The source is already replaced here, so a `refresh()` that throws leaves the new object
    // stored beside the old field values.
    refresh();
}

const Json& JsonData::dataProvider() const {
    static const Json NONE;
    return _dataProvider ? *_dataProvider : NONE;
}

void JsonData::validate(const Json& data, std::initializer_list<std::string_view> fields) const {
    for (const std::string_view field : fields) {
        if (!json::members(data).contains(field)) {
            throw JsonError(fmt::format("JSONData: Data has no '{}' property", field));
        }
    }
}

std::string JsonData::toString() const {
    return json::write(toJson());
}

Json JsonData::toJson() const {
    return json::members(dataProvider());
}

}  // namespace pellamor::baselib
