/*
 * Parses text once its size and depth are checked, and reads values out of the result leniently.
 * Lookups build on one another: `at` and `require` use `find`, which uses `members`, so a null
 * member counts as absent throughout. `as` picks the converter by type; `toVector` calls it again
 * for its elements, and `toBool` falls back on `toNumber`. A failed conversion is an empty
 * optional, which callers turn into a default or a `JsonError`.
 */
#include "core/utils/Json.h"

#include "core/utils/Numbers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace pellamor::json {
namespace {

constexpr std::size_t QUOTED_BYTES = 40;

/// Copying, comparing and writing a document all recurse, so a deep one is refused before it is built.
bool isTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string. Brackets within strings are not counted.
            i += c == '\\' ? 1 : 0;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if ((c == '[' || c == '{') && ++depth > MAX_DEPTH) {
            return true;
        } else if (c == ']' || c == '}') {
            // An unmatched closer takes the depth below 0 and makes later openers count for less,
            // but the parser stops at that closer and never reaches them.
            --depth;
        }
    }
    return false;
}

template <class T, class... Base>
std::optional<T> parseAll(std::string_view text, Base... base) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // The number must fill the whole text: "12px" has no value, rather than 12.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Whole numbers stay apart from fractions, since a double would round a long id.
template <class T>
std::optional<T> numberInText(std::string_view text) {
    // For a text of spaces alone both searches give `npos`: the minimum removes everything here,
    // and `npos + 1` wraps to 0 in the next line. The empty text then fails to parse.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text = text.substr(0, text.find_last_not_of(' ') + 1);

    const bool isHex = text.starts_with("0x") || text.starts_with("0X");
    // "0xFFCC00" loses its prefix and gives 16763904. A decimal too long for 64 bits fails here,
    // is read as a double below, and saturates.
    if (const auto whole = isHex ? parseAll<std::int64_t>(text.substr(2), 16) : parseAll<std::int64_t>(text)) {
        return saturate<T>(*whole);
    }
    const auto fraction = parseAll<double>(text);
    // `from_chars` also accepts "inf" and "nan", which are refused here.
    return fraction && std::isfinite(*fraction) ? std::optional(saturate<T>(*fraction)) : std::nullopt;
}

template <class T>
std::optional<T> toNumber(const Json& value) {
    switch (value.type()) {
    case Json::value_t::number_integer:
        return saturate<T>(value.get<std::int64_t>());
    // The parser stores whole numbers without a minus as unsigned. Read as signed, one above the
    // 64-bit signed limit would turn negative instead of saturating.
    case Json::value_t::number_unsigned:
        return saturate<T>(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        return saturate<T>(value.get<double>());
    case Json::value_t::boolean:
        return static_cast<T>(value.get<bool>());
    case Json::value_t::string:
        return numberInText<T>(value.get_ref<const std::string&>());
    default:
        return std::nullopt;
    }
}

std::optional<bool> toBool(const Json& value) {
    if (value == "true" || value == "false") {
        return value == "true";
    }
    // Read as a double, since an integer would cut 0.5 to 0 and make it false.
    const auto number = toNumber<double>(value);
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<std::string> toText(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // Floats go first because `is_number` covers them too, and `dump` would write 250.0 as "250.0"
    // where `numberText` gives "250".
    if (value.is_number_float()) {
        return numberText(value.get<double>());
    }
    return value.is_number() || value.is_boolean() ? std::optional(value.dump()) : std::nullopt;
}

template <class T>
std::optional<std::vector<T>> toVector(const Json& value) {
    if (!value.is_array()) {
        return std::nullopt;
    }
    std::vector<T> converted;
    for (const Json& element : value) {
        auto next = as<T>(element);
        // One unfit element spoils the whole array: [1, "x"] has no value as numbers, rather than
        // a shorter list.
        if (!next) {
            return std::nullopt;
        }
        converted.push_back(*std::move(next));
    }
    return converted;
}

}  // namespace

Json parse(std::string_view text) {
    if (text.size() > MAX_BYTES) {
        throw JsonError("The JSON text is too long");
    }
    if (isTooDeep(text)) {
        throw JsonError("The JSON text is nested too deeply");
    }
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text, which may hold a login.
        throw JsonError(fmt::format("The JSON text is malformed at byte {}", error.byte));
    } catch (const Json::out_of_range&) {
        // A number such as 1e999 is well-formed but overflows a double, which the parser reports
        // apart from malformed text.
        throw JsonError("The JSON text holds a number that is out of range");
    }
}

Json parseOrNull(std::string_view text) {
    try {
        return parse(text);
    } catch (const JsonError&) {
        return nullptr;
    }
}

std::string write(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json* find(const Json& object, std::string_view key) {
    const auto& all = members(object);
    const auto found = all.find(key);
    return found == all.end() || found->second.is_null() ? nullptr : &found->second;
}

// The result refers into `object`, which must outlive it, or to a shared null that is static so
// the reference stays valid.
const Json& at(const Json& object, std::string_view key) {
    static const Json NONE;
    const Json* found = find(object, key);
    return found ? *found : NONE;
}

const Json& require(const Json& object, std::string_view key) {
    if (const Json* found = find(object, key)) {
        return *found;
    }
    throw JsonError(fmt::format("'{}' is missing", key));
}

const std::vector<Json>& elements(const Json& array) {
    static const Json::array_t NONE;
    return array.is_array() ? array.get_ref<const Json::array_t&>() : NONE;
}

const std::map<std::string, Json, std::less<>>& members(const Json& object) {
    static const Json::object_t NONE;
    return object.is_object() ? object.get_ref<const Json::object_t&>() : NONE;
}

template <class T>
std::optional<T> as(const Json& value) {
    // The order matters: `bool` is arithmetic as well, and `std::string` has a `value_type` too,
    // so both must be caught before the general branches.
    if constexpr (std::is_same_v<T, bool>) {
        return toBool(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return toText(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return toNumber<T>(value);
    } else {
        return toVector<typename T::value_type>(value);
    }
}

// The body of `as` is visible only here, so each type that callers read needs its instantiation in
// this list.
template std::optional<bool> as(const Json&);
template std::optional<int> as(const Json&);
template std::optional<std::int64_t> as(const Json&);
template std::optional<std::uint32_t> as(const Json&);
template std::optional<float> as(const Json&);
template std::optional<double> as(const Json&);
template std::optional<std::string> as(const Json&);
template std::optional<std::vector<bool>> as(const Json&);
template std::optional<std::vector<int>> as(const Json&);
template std::optional<std::vector<std::int64_t>> as(const Json&);
template std::optional<std::vector<std::uint32_t>> as(const Json&);
template std::optional<std::vector<float>> as(const Json&);
template std::optional<std::vector<double>> as(const Json&);
template std::optional<std::vector<std::string>> as(const Json&);
template std::optional<std::vector<std::vector<int>>> as(const Json&);
template std::optional<std::vector<std::vector<std::string>>> as(const Json&);

void throwUnfit(std::string_view key, const Json& value) {
    // The value is cut short so that a large array or object does not flood the message.
    throw JsonError(fmt::format("'{}' cannot be {}", key, write(value).substr(0, QUOTED_BYTES)));
}

void forEach(const Json& object, std::string_view key, const std::function<void(const Json&)>& visit) {
    const auto& all = elements(at(object, key));
    for (std::size_t index = 0; index < all.size(); ++index) {
        try {
            visit(all[index]);
        } catch (const JsonError& error) {
            // Nested lists add up to a path, as in "games[0]: assets[1]: 'id' is missing". Other
            // exceptions pass through unchanged.
            throw JsonError(fmt::format("{}[{}]: {}", key, index, error.what()));
        }
    }
}

}  // namespace pellamor::json
