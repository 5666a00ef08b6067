#pragma once

#include <string>
#include <string_view>

namespace pellamor::Utils {

inline constexpr std::size_t MAX_MESSAGE_BYTES = 4 << 20;

/// Packs a text for the server: the low byte of each of its UTF-16 code units, through zlib, as Base64.
std::string encodeMessage(std::string_view text);

/// Unpacks such a text, once its first space is removed; each byte becomes the character of that number.
/// Throws `std::runtime_error` when it is not a zlib stream in Base64, or unpacks to more than `MAX_MESSAGE_BYTES`.
std::string decodeMessage(std::string packed);

}  // namespace pellamor::Utils
