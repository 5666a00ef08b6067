#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// Readers of what callers send. Unlike the app's, they are strict: each throws a `Refusal` on anything unexpected.
namespace pellamor::server {

using Json = nlohmann::json;

/// The app keeps coins and counts in 32 bits.
constexpr std::int64_t MAX_AMOUNT = std::numeric_limits<std::int32_t>::max();

Json parseObject(std::string_view text);
Json parseList(std::string_view text);

/// URL-encoded fields, as an object of texts.
Json parseForm(std::string_view body);

/// Bytes that are not UTF-8 are replaced.
std::string toText(const Json& value);

/// A whole number, or its decimal text.
std::int64_t readInteger(const Json& object, const char* key, std::int64_t min = 0, std::int64_t max = MAX_AMOUNT);

std::string readText(const Json& object, const char* key);

/// Empty when the key is missing.
std::string readOptionalText(const Json& object, const char* key);

const Json& readList(const Json& object, const char* key);

std::int64_t parseId(std::string_view digits);

}  // namespace pellamor::server
