#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pellamor {

using FormFields = std::map<std::string, std::string>;

/// Escapes everything but letters, digits and "-._~".
std::string percentEncode(std::string_view text);
/// The fields as "name=value&name=value".
std::string formEncode(const FormFields& fields);

}  // namespace pellamor
