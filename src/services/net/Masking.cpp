#include "services/net/Masking.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace pellamor {
namespace {

constexpr std::string_view MASK = "***";
constexpr std::string_view SECRET_KEYS[] = {
    "access_token", "accessToken",        "uuid",    "sessionId", "token",           "tokenId",
    "orderId",      "transactionReceipt", "receipt", "signature", "originalMessage",
};

bool holdsJson(const std::string& text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    return start != std::string::npos && (text[start] == '{' || text[start] == '[');
}

void mask(Json& value) {
    if (value.is_object()) {
        for (auto& [key, member] : value.get_ref<Json::object_t&>()) {
            if (std::ranges::find(SECRET_KEYS, key) == std::end(SECRET_KEYS)) {
                mask(member);
            } else if (!member.is_null()) {
                member = MASK;
            }
        }
    } else if (value.is_array()) {
        std::ranges::for_each(value, mask);
    } else if (value.is_string() && holdsJson(value.get_ref<const std::string&>())) {
        value = maskedText(value.get_ref<const std::string&>());
    }
}

}  // namespace

std::string_view masked(std::string_view secret) {
    return secret.empty() ? "none" : MASK;
}

std::string maskedJson(Json value) {
    mask(value);
    return json::write(value);
}

std::string maskedText(std::string_view text) {
    Json value = json::parseOrNull(text);
    return value.is_structured() ? maskedJson(std::move(value)) : fmt::format("({} bytes, not shown)", text.size());
}

}  // namespace pellamor
