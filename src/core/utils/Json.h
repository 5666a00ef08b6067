#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pellamor {

using Json = nlohmann::json;

/// Text that is not JSON, or JSON that lacks what its reader needs. The message names the key.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Lenient readers for descriptors, rules and server answers.
///
/// A key that is absent, null, or asked of something that is not an object has no value. A value converts to:
/// - `int`, `std::int64_t`, `std::uint32_t`, `float`, `double`: from a number, a boolean, or a text such as "12",
///   "1.5" or "0xFFCC00". A fraction is cut toward zero, and what does not fit saturates;
/// - `bool`: from a boolean, a number (true unless 0), "true", "false" or a number in a text;
/// - `std::string`: from a text, a number or a boolean;
/// - `std::vector` of any of these, or of vectors of `int` or `std::string`: from an array whose elements all convert.
namespace json {

inline constexpr std::size_t MAX_BYTES = 16 << 20;
inline constexpr int MAX_DEPTH = 128;

/// Throws a `JsonError` when the text is malformed, too long or nested too deeply.
Json parse(std::string_view text);
/// As `parse`, but such a text gives null.
Json parseOrNull(std::string_view text);
/// Compact text. Bytes that are not UTF-8 are replaced, so this never throws.
std::string write(const Json& value);

const Json* find(const Json& object, std::string_view key);
inline bool has(const Json& object, std::string_view key) {
    return find(object, key) != nullptr;
}
/// The key's value, or a null that every reader takes as empty: `get(at(answer, "user"), "coins", 0)`.
const Json& at(const Json& object, std::string_view key);
/// The key's value; throws when it has none.
const Json& require(const Json& object, std::string_view key);

/// The elements of an array, and the members of an object by name; none for anything else.
const std::vector<Json>& elements(const Json& array);
const std::map<std::string, Json, std::less<>>& members(const Json& object);

/// The value as a `T`, when it converts.
template <class T>
std::optional<T> as(const Json& value);

/// Nothing when the key has no value or one that does not convert.
template <class T>
std::optional<T> optional(const Json& object, std::string_view key) {
    return as<T>(at(object, key));
}

/// As `optional`, with a default, whose type is the type read.
template <class T>
T get(const Json& object, std::string_view key, T fallback) {
    return optional<T>(object, key).value_or(std::move(fallback));
}
inline std::string get(const Json& object, std::string_view key, const char* fallback) {
    return get<std::string>(object, key, fallback);
}

[[noreturn]] void throwUnfit(std::string_view key, const Json& value);

/// Throws a `JsonError` that names the key when it has no value or one that does not convert.
template <class T>
T required(const Json& object, std::string_view key) {
    const Json& value = require(object, key);
    if (auto converted = as<T>(value)) {
        return *std::move(converted);
    }
    throwUnfit(key, value);
}

/// Visits the array under the key, if any. A `JsonError` from the visitor comes out with "key[index]" in front.
void forEach(const Json& object, std::string_view key, const std::function<void(const Json&)>& visit);

/// The array under the key as records, each made by `read`: `list(answer, "games", readGame)`. Empty without one.
template <class Read>
auto list(const Json& object, std::string_view key, Read read) {
    std::vector<std::invoke_result_t<Read&, const Json&>> records;
    forEach(object, key, [&](const Json& element) { records.push_back(read(element)); });
    return records;
}

}  // namespace json
}  // namespace pellamor
