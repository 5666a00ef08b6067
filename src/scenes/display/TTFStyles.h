#pragma once

#include "core/utils/Json.h"
#include "platform/text/TextFilter.h"

namespace pellamor {

/// The app-wide text styles: named lists of filters, from the app's own file and from every library.
class TTFStyles {
public:
    /// Registers the styles that are compiled into the app.
    static void registerEmbeddedStyles();
    /// Registers an array of {"id", "filters"}; each replaces any style of its id.
    static void processStylesFromJson(const Json& styles);
    static void addStyle(std::string name, TextFilters filters);

    /// None for an unknown name, but an empty list while no style at all has been registered.
    static std::optional<TextFilters> getStyle(std::string_view name);
    /// The style's filters, or no filters: `label.setTextFilters(TTFStyles::filtersOf("black_glow"))`.
    static TextFilters filtersOf(std::string_view name) { return getStyle(name).value_or(TextFilters()); }
};

}  // namespace pellamor
