/*
 * Builds text for URLs and form bodies, with formEncode joining what percentEncode escapes.
 */
#include "platform/http/Url.h"

#include <fmt/core.h>

namespace pellamor {

std::string percentEncode(std::string_view text) {
    constexpr std::string_view PLAIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char character : text) {
        if (PLAIN.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // Works on bytes, so a two-byte UTF-8 character gives two escapes. The cast keeps
            // bytes above 7F from becoming negative.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

std::string formEncode(const FormFields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        // Fields come in the map's order by name: b="1 2" and a="x" give "a=x&b=1%202".
        encoded += (encoded.empty() ? "" : "&") + percentEncode(name) + '=' + percentEncode(value);
    }
    return encoded;
}

}  // namespace pellamor
