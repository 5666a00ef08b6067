/*
 * Flattens both paytables into sorted rows once, at construction, and answers lookups about wilds,
 * bonuses and triggers from the stored description. Nothing changes afterwards, so what the
 * lookups point to lives as long as the object.
 */
#include "games/slot/math/SlotRules.h"

#include "core/utils/Ranges.h"

#include <algorithm>

namespace pellamor::slot {

namespace {

// Values 10 and 50 with counts 3 and 4 become two rows, 50 for 4 and then 10 for 3. A value
// without a count gets 0.
std::vector<PayRow> expand(const std::vector<PaytableRow>& paytable) {
    std::vector<PayRow> rows;
    for (const PaytableRow& row : paytable) {
        for (std::size_t i = 0; i < row.value.size(); ++i) {
            rows.push_back(
                {row.symbol, row.name, row.value[i], i < row.match.size() ? row.match[i] : 0, row.useTotalBet});
        }
    }
    // Stable, so rows of equal value keep the order of the paytable.
    std::ranges::stable_sort(rows, std::greater{}, &PayRow::value);
    return rows;
}

int smallest(const std::vector<int>& counts) {
    // Not 0, which would mean that the symbol triggers nothing.
    constexpr int OUT_OF_REACH = 100;
    return counts.empty() ? OUT_OF_REACH : std::ranges::min(counts);
}

}  // namespace

SlotRules::SlotRules(BaseGameConfig description)
    : _game(std::move(description)), _paytable(expand(_game.paytable)),
      _paytableScatter(expand(_game.paytableScatter)) {}

const BonusConfig* SlotRules::getBonusConfiguration(const std::string& key) const {
    const auto found = _game.bonuses.find(key);
    return found == _game.bonuses.end() ? nullptr : &found->second;
}

bool SlotRules::canSubstituteFirstSymbol(std::string_view symbol, std::string_view substitute) const {
    const auto wild = std::ranges::find(_game.substitutes, substitute, &Substitute::symbol);
    return wild != _game.substitutes.end() && !contains(wild->notSubstitute, symbol);
}

bool SlotRules::isSubstituteSymbol(std::string_view symbol) const {
    return std::ranges::count(_game.substitutes, symbol, &Substitute::symbol) > 0;
}

// One wild that refuses the symbol is enough for false; without wilds it is true.
bool SlotRules::canBeSubstituted(std::string_view symbol) const {
    return std::ranges::none_of(_game.substitutes,
                                [&](const Substitute& wild) { return contains(wild.notSubstitute, symbol); });
}

int SlotRules::getMinimumOfSymbolsToTrigger(std::string_view symbol) const {
    // Bonuses go before free spins when both list the symbol.
    for (const auto& [key, bonus] : _game.bonuses) {
        if (contains(bonus.symbols, symbol)) {
            return smallest(bonus.match);
        }
    }
    return _game.freespins && contains(_game.freespins->trigger.symbols, symbol) ? smallest(_game.freespins->match) : 0;
}

}  // namespace pellamor::slot
