#pragma once

#include "core/utils/Json.h"

#include <initializer_list>

namespace pellamor {

/// A record that reads its fields from a JSON object.
class IJsonData {
public:
    virtual ~IJsonData() = default;

    /// Throws a `JsonError`, with nothing stored, when the text is not JSON.
    virtual void parseDataProvider(std::string_view text) = 0;
    /// Stores the object and runs `refresh()`.
    virtual void setDataProvider(Json data) = 0;
    virtual const Json& dataProvider() const = 0;
    /// Throws a `JsonError` at the first of the fields that the object does not hold. A null value passes.
    virtual void validate(const Json& data, std::initializer_list<std::string_view> fields) const = 0;
    /// Reads the fields. An override calls its base's, validates its own keys and then copies them.
    virtual void refresh() = 0;
    /// The record as JSON text.
    virtual std::string toString() const = 0;
};

}  // namespace pellamor
