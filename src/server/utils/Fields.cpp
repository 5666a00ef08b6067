/*
 * Turns the text that callers send into JSON values, numbers and strings, and throws a Refusal
 * where it does not fit. Forms become the same kind of object as JSON bodies, so one set of
 * readers serves both. The readers look keys up through member, and numbers, ids and escaped bytes
 * all go through parseNumber.
 */
#include "server/utils/Fields.h"

#include "server/utils/Refusal.h"
#include "server/utils/Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>

namespace pellamor::server {
namespace {

/// Copying and printing JSON recurse, so a deep document could overflow the stack.
constexpr int MAX_DEPTH = 32;

Refusal badField(const char* key) {
    return {Status::BadRequest, fmt::format("'{}' is missing or not valid.", key)};
}

Json parseAs(Json::value_t type, std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH) {
            throw Refusal(Status::BadRequest, "The JSON is nested too deeply.");
        }
        return true;
    };
    // With exceptions off, malformed text gives a value of the discarded type, so the type check
    // below catches syntax errors as well as a wrong outermost type. The depth limit throws from
    // the callback, while parsing is still under way.
    Json value = Json::parse(text, limitDepth, false);
    if (value.type() != type) {
        throw Refusal(Status::BadRequest, "The JSON is malformed.");
    }
    return value;
}

template <typename Number>
std::optional<Number> parseNumber(std::string_view text, int base = 10) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    // from_chars stops at the first character that does not fit, so the end is compared too: "12a"
    // is refused, as are empty text, a leading space or plus, and overflow.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

std::string urlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        const auto byte = parseNumber<unsigned char>(text.substr(i + 1, 2), 16);
        // The length check catches a cut-off escape: "%4" would parse as the single digit 4, but i
        // + 2 is already the text's size.
        if (!byte || i + 2 >= text.size()) {
            throw Refusal(Status::BadRequest, "The form is malformed.");
        }
        decoded += static_cast<char>(*byte);
        i += 2;
    }
    return decoded;
}

// Searching a value that is not an object finds nothing, so it is refused like a missing key. The
// reference returned points into the object and lives no longer than it.
const Json& member(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        throw badField(key);
    }
    return *found;
}

}  // namespace

Json parseObject(std::string_view text) {
    return parseAs(Json::value_t::object, text);
}

Json parseList(std::string_view text) {
    return parseAs(Json::value_t::array, text);
}

Json parseForm(std::string_view body) {
    Json fields = Json::object();
    for (const std::string_view pair : split(body, '&')) {
        const auto [name, value] = splitOnce(pair, '=');
        // Decoding comes after splitting, so "a=x%26y" keeps its ampersand and gives "x&y". When a
        // name repeats, the last value wins.
        fields[urlDecode(name)] = urlDecode(value);
    }
    return fields;
}

std::string toText(const Json& value) {
    // Form fields can hold any bytes through escapes such as %FF, and without the replace handler
    // dump would throw on them.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::int64_t readInteger(const Json& object, const char* key, std::int64_t min, std::int64_t max) {
    const Json& value = member(object, key);
    // Numbers are printed and parsed again, so 12 and "12" both give 12, while 5.0 prints as "5.0"
    // and is refused, as are true and null.
    const auto number = parseNumber<std::int64_t>(value.is_string() ? value.get<std::string>() : toText(value));
    if (!number || *number < min || *number > max) {
        throw badField(key);
    }
    return *number;
}

std::string readText(const Json& object, const char* key) {
    const Json& value = member(object, key);
    if (!value.is_string()) {
        throw badField(key);
    }
    return value.get<std::string>();
}

std::string readOptionalText(const Json& object, const char* key) {
    // Only a missing key gives empty text; a null or a number under the key is still refused.
    return object.contains(key) ? readText(object, key) : std::string();
}

const Json& readList(const Json& object, const char* key) {
    const Json& value = member(object, key);
    if (!value.is_array()) {
        throw badField(key);
    }
    return value;
}

std::int64_t parseId(std::string_view digits) {
    const auto id = parseNumber<std::int64_t>(digits);
    // Ids may use the full 64 bits, unlike amounts, which readInteger caps at MAX_AMOUNT by
    // default.
    if (!id || *id < 0) {
        throw Refusal(Status::BadRequest, "An id must be digits.");
    }
    return *id;
}

}  // namespace pellamor::server
