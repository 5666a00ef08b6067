/*
 * Reads the two required fields from the source object, and writes the current values over a copy
 * of it, so changes made by setters reach `toString()`.
 */
#include "core/baselib/Prize.h"

#include <nlohmann/json.hpp>

namespace pellamor::baselib {

void Prize::refresh() {
    JsonData::refresh();
    validate(dataProvider(), {"prize", "notches"});
    _prize = json::get(dataProvider(), "prize", 0);
    _notches = json::get(dataProvider(), "notches", 0);
}

Json Prize::toJson() const {
    Json record = JsonData::toJson();
    record["prize"] = _prize;
    record["notches"] = _notches;
    return record;
}

}  // namespace pellamor::baselib
