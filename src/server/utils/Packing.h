#pragma once

#include <string>
#include <string_view>

namespace pellamor::server {

/// zlib, then Base64.
std::string packMessage(std::string_view text);

/// Refuses a message that is malformed or inflates beyond a megabyte.
std::string unpackMessage(std::string_view packed);

}  // namespace pellamor::server
