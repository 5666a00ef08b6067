#pragma once

#include "core/l10n/TextTable.h"

namespace pellamor {

/// The language in effect for one set of tables: English until another is chosen.
class LanguageChoice {
public:
    explicit LanguageChoice(const TextTables& tables) : _tables(tables) { choose(FALLBACK); }

    /// A code without a table selects English.
    void choose(std::string_view code) { _current = _tables.find(_tables.contains(code) ? code : FALLBACK); }

    const std::string& code() const { return _current->first; }
    const TextTable& table() const { return _current->second; }

private:
    static constexpr std::string_view FALLBACK = "en";

    const TextTables& _tables;
    TextTables::const_iterator _current;
};

}  // namespace pellamor
