#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace pellamor::server {

/// What comes before and after the first separator. Without one, everything comes before.
inline std::pair<std::string_view, std::string_view> splitOnce(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? std::string_view() : text.substr(at + 1)};
}

/// The pieces between separators, empty ones left out.
inline std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const auto [piece, rest] = splitOnce(text, separator);
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
        text = rest;
    }
    return pieces;
}

}  // namespace pellamor::server
