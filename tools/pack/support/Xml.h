/*
 * Helpers for pugixml that append numeric attributes to an element, returned for further use, and
 * turn a document into indented text.
 */
#pragma once

#include <pugixml.hpp>

#include <initializer_list>
#include <sstream>
#include <utility>

namespace pellamor::pack {

using Attributes = std::initializer_list<std::pair<const char*, double>>;

inline pugi::xml_node setAttributes(pugi::xml_node element, Attributes attributes) {
    // Significant digits, not decimals: a third is written as 0.3333333.
    constexpr int DIGITS = 7;
    for (const auto& [name, value] : attributes) {
        element.append_attribute(name).set_value(value, DIGITS);
    }
    return element;
}

inline std::string toText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace pellamor::pack
