#include "games/slot/math/LineMatcher.h"

#include <algorithm>

namespace pellamor::slot {

namespace {

constexpr LineMatcher::SymbolId BLANK = 0;

}  // namespace

LineMatcher::LineMatcher(const SlotRules& rules) : _symbols{{std::vector<char>(rules.paytable().size()), {}}} {
    const std::vector<PayRow>& rows = rules.paytable();
    const auto learn = [&](const std::string& name) {
        if (!_ids.emplace(name, static_cast<SymbolId>(_symbols.size())).second) {
            return;
        }
        Symbol& symbol = _symbols.emplace_back();
        for (int row = 0; row < std::ssize(rows); ++row) {
            const bool counts = name == rows[row].symbol || rules.canSubstituteFirstSymbol(rows[row].symbol, name);
            symbol.countsFor.push_back(counts);
            if (counts && rows[row].match > 0) {
                symbol.startsRows.push_back(row);
            }
        }
    };
    for (const PayRow& row : rows) {
        learn(row.symbol);
        _matches.push_back(row.match);
    }
    for (const Substitute& wild : rules.substitutes()) {
        learn(wild.symbol);
    }
}

std::vector<LineMatcher::SymbolId> LineMatcher::idsOf(const Symbols& symbols) const {
    std::vector<SymbolId> ids(symbols.size());
    std::ranges::transform(symbols, ids.begin(), [this](const std::string& symbol) {
        const auto found = _ids.find(symbol);
        return found == _ids.end() ? BLANK : found->second;
    });
    return ids;
}

std::optional<int> LineMatcher::bestRow(std::span<const SymbolId> line) const {
    for (const int row : _symbols[line.empty() ? BLANK : line.front()].startsRows) {
        const auto counts = [&](SymbolId id) { return _symbols[id].countsFor[row] != 0; };
        if (_matches[row] <= std::ssize(line) && std::ranges::all_of(line.first(_matches[row]), counts)) {
            return row;
        }
    }
    return std::nullopt;
}

}  // namespace pellamor::slot
