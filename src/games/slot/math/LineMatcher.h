#pragma once

#include "games/slot/math/SlotRules.h"

#include <span>
#include <unordered_map>

namespace pellamor::slot {

/// The line paytable, prepared for being asked dozens of times a spin: symbols become small numbers, and each knows
/// the rows that it counts for.
class LineMatcher {
public:
    using SymbolId = int;

    explicit LineMatcher(const SlotRules& rules);

    /// Symbols that neither pay nor stand in share one id.
    std::vector<SymbolId> idsOf(const Symbols& symbols) const;

    /// The position in the expanded paytable of the best row that the line fulfils from its first symbol on.
    std::optional<int> bestRow(std::span<const SymbolId> line) const;

private:
    struct Symbol {
        std::vector<char> countsFor;  // by row
        std::vector<int> startsRows;  // the same rows as a list, the best first
    };

    std::unordered_map<std::string, SymbolId> _ids;
    std::vector<Symbol> _symbols;
    std::vector<int> _matches;  // by row
};

}  // namespace pellamor::slot
