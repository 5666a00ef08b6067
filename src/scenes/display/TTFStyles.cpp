/*
 * Keeps one registry of named filter lists, held as a service. JSON and direct calls both fill it
 * through addStyle, and getStyle hands out copies, so a later registration does not alter a list
 * already fetched.
 */
#include "scenes/display/TTFStyles.h"

#include "platform/Runtime.h"
#include "scenes/display/NativeFilterFactory.h"

#include <nlohmann/json.hpp>

namespace pellamor {

namespace embedded {
std::string_view textStyles();
}

namespace {

struct StyleRegistry {
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, TextFilters, std::less<>> styles;
};

}  // namespace

void TTFStyles::registerEmbeddedStyles() {
    processStylesFromJson(json::parse(embedded::textStyles()));
}

void TTFStyles::processStylesFromJson(const Json& styles) {
    for (const Json& style : json::elements(styles)) {
        TextFilters filters;
        for (const Json& params : json::elements(json::at(style, "filters"))) {
            // Parameters that yield no filter are skipped; the style is still registered with the
            // others, even if its list ends up empty.
            if (auto filter = NativeFilterFactory::createNativeFilter(params)) {
                filters.push_back(*std::move(filter));
            }
        }
        addStyle(json::required<std::string>(style, "id"), std::move(filters));
    }
}

void TTFStyles::addStyle(std::string name, TextFilters filters) {
    service<StyleRegistry>().styles.insert_or_assign(std::move(name), std::move(filters));
}

std::optional<TextFilters> TTFStyles::getStyle(std::string_view name) {
    const auto& styles = service<StyleRegistry>().styles;
    if (styles.empty()) {
        return TextFilters();
    }
    const auto found = styles.find(name);
    return found == styles.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace pellamor
