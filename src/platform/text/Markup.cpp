/*
 * Cleans raw text and splits simple HTML-like markup into runs of one format. MarkupReader
 * consumes the text from the front, trying a tag, then an entity, then a plain byte, and appends
 * to its last run. An opening tag remembers the current format on a stack and starts a run with a
 * changed one; a closing tag starts a run with the remembered format. Input is expected to have
 * gone through cleanText, since plain bytes are copied unchecked.
 */
#include "platform/text/Markup.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace pellamor {

namespace {

constexpr std::size_t MAX_TEXT_BYTES = 32 << 10;
// Counts the "&" and the ";", so "&#x10ffff;" just fits.
constexpr std::size_t MAX_ENTITY_LENGTH = 10;
constexpr int HEX = 16;

constexpr std::array<std::pair<std::string_view, char32_t>, 6> ENTITIES{
    {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xa0}}};

// Changes ASCII letters only, byte for byte, so positions in the result also hold in the original.
// attributeOf relies on that.
std::string lowered(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return result;
}

bool skipPrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

// Reads digits up to the first character that is none, so "12px" gives 12. Nothing comes back for
// text without leading digits or for a number beyond 32 bits.
std::optional<std::uint32_t> leadingNumber(std::string_view text, int base) {
    std::uint32_t value = 0;
    const bool read = std::from_chars(text.data(), text.data() + text.size(), value, base).ec == std::errc();
    return read ? std::optional(value) : std::nullopt;
}

std::optional<char32_t> entityNamed(std::string_view name) {
    if (skipPrefix(name, "#")) {
        const int base = skipPrefix(name, "x") ? HEX : 10;
        const auto code = leadingNumber(name, base);
        // Surrogates and codes past 0x10ffff have no valid UTF-8 form, so they are refused and the
        // entity stays as plain text.
        const bool isCharacter = code && *code < 0x110000 && (*code < 0xd800 || *code > 0xdfff);
        return isCharacter ? std::optional<char32_t>(*code) : std::nullopt;
    }
    const auto found = std::ranges::find(ENTITIES, name, [](const auto& entity) { return entity.first; });
    return found != ENTITIES.end() ? std::optional(found->second) : std::nullopt;
}

/// Empty when the tag lacks the attribute.
std::string_view attributeOf(std::string_view tag, const std::string& name) {
    // The leading space keeps "color" from matching inside "bgcolor". It and the "=" are the 2
    // skipped below. A value without its closing quote runs to the end of the tag.
    const std::size_t at = lowered(tag).find(' ' + name + '=');
    if (at == std::string::npos) {
        return {};
    }
    std::string_view value = tag.substr(at + name.size() + 2);
    const char end = skipPrefix(value, "\"") ? '"' : skipPrefix(value, "'") ? '\'' : ' ';
    return value.substr(0, value.find(end));
}

void applyFontTag(std::string_view tag, TextFormat& format) {
    std::string_view color = attributeOf(tag, "color");
    if (!skipPrefix(color, "#")) {
        skipPrefix(color, "0x");
    }
    format.color = leadingNumber(color, HEX).value_or(format.color) & WHITE;

    std::string_view size = attributeOf(tag, "size");
    // A signed size is relative to the surrounding one: at 12, "+2" gives 14 and "-2" gives 10,
    // while "20" gives 20. Without a number the size stays.
    const float sign = skipPrefix(size, "+") ? 1 : skipPrefix(size, "-") ? -1 : 0;
    if (const auto number = leadingNumber(size, 10)) {
        format.size = sign == 0 ? static_cast<float>(*number) : format.size + sign * static_cast<float>(*number);
    }
    if (const std::string_view face = attributeOf(tag, "face"); !face.empty()) {
        format.fontName = face;
    }
}

class MarkupReader {
public:
    // Starts with one empty run so that there is a last run to append to. Runs may stay empty:
    // "<b>x</b>" yields an empty one on both sides of "x".
    explicit MarkupReader(const TextFormat& base) : _runs{{{}, base}} {}

    std::vector<TextRun> read(std::string_view text) {
        while (!text.empty()) {
            if (!readTag(text) && !readEntity(text)) {
                _runs.back().text += text.front();
                text.remove_prefix(1);
            }
        }
        // Moves the runs out, so a reader serves for one text.
        return std::move(_runs);
    }

private:
    struct OpenTag {
        std::string name;
        TextFormat formatBefore;
    };

    bool readTag(std::string_view& text) {
        // A second "<" before any ">" means the first was plain text, as does a space right after
        // it, so "1 < 2 <b>" still finds its tag.
        const std::size_t end = text.front() == '<' ? text.find_first_of("<>", 1) : std::string_view::npos;
        if (end == std::string_view::npos || text[end] != '>' || text[1] == ' ') {
            return false;
        }
        std::string_view tag = text.substr(1, end - 1);
        text.remove_prefix(end + 1);

        const bool closes = skipPrefix(tag, "/");
        const std::string name = lowered(tag.substr(0, tag.find_first_of(" /")));
        // The name ends at a space or slash, so "<br/>" counts as "br". A closing "p" breaks the
        // line unless it ends the text, where it would leave an empty line; an opening one adds
        // nothing.
        if (name == "br" || (name == "p" && closes && !text.empty())) {
            _runs.back().text += '\n';
        } else if (closes) {
            close(name);
        } else if (name == "b" || name == "i" || name == "u" || name == "font") {
            open(name, tag);
        }
        return true;
    }

    bool readEntity(std::string_view& text) {
        const std::size_t end = text.front() == '&' ? text.substr(0, MAX_ENTITY_LENGTH).find(';') : std::string::npos;
        const auto character = end != std::string::npos ? entityNamed(text.substr(1, end - 1)) : std::nullopt;
        if (character) {
            utf8::append(*character, std::back_inserter(_runs.back().text));
            text.remove_prefix(end + 1);
        }
        return character.has_value();
    }

    void open(const std::string& name, std::string_view tag) {
        TextFormat format = _runs.back().format;
        _open.push_back({name, format});
        format.bold |= name == "b";
        format.italic |= name == "i";
        format.underline |= name == "u";
        if (name == "font") {
            applyFontTag(tag, format);
        }
        _runs.push_back({{}, std::move(format)});
    }

    /// Also closes whatever was opened inside it.
    void close(const std::string& name) {
        // Searches from the innermost tag outwards. In "<b><i>x</b>y" the "b" takes the "i" off
        // the stack too, and "y" has the format from before both; a later "</i>" finds nothing and
        // is ignored.
        const auto found = std::ranges::find(_open.rbegin(), _open.rend(), name, &OpenTag::name);
        if (found != _open.rend()) {
            _runs.push_back({{}, found->formatBefore});
            _open.erase(std::prev(found.base()), _open.end());
        }
    }

    std::vector<TextRun> _runs;
    std::vector<OpenTag> _open;
};

}  // namespace

std::string cleanText(std::string_view text) {
    // The cut may split a character; its leftover bytes are then invalid and become "?" below.
    text = text.substr(0, MAX_TEXT_BYTES);
    std::string clean;
    clean.reserve(text.size());
    while (!text.empty()) {
        const std::size_t valid = utf8::find_invalid(text.begin(), text.end()) - text.begin();
        for (std::size_t i = 0; i < valid; ++i) {
            // In "\r\n" the "\r" has already become the line end, so the "\n" after it is dropped.
            if (text[i] != '\n' || i == 0 || text[i - 1] != '\r') {
                clean += text[i] == '\r' ? '\n' : text[i] == '\t' ? ' ' : text[i];
            }
        }
        if (valid < text.size()) {
            clean += '?';
        }
        // Skips the one invalid byte as well, or nothing more when the rest was valid.
        text.remove_prefix(std::min(valid + 1, text.size()));
    }
    return clean;
}

std::vector<TextRun> parseMarkup(std::string_view text, const TextFormat& base) {
    return MarkupReader(base).read(text);
}

}  // namespace pellamor
