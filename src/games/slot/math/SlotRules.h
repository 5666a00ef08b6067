#pragma once

#include "games/slot/math/SlotConfig.h"

namespace pellamor::slot {

/// What a symbol pays for one count of it.
struct PayRow {
    std::string symbol;
    std::string name;
    double value = 0;
    int match = 0;  ///< 0 never pays
    bool useTotalBet = false;
};

/// The rules of the base game, with the paytables expanded to one row for each count, the highest value first.
class SlotRules {
public:
    static constexpr int PAYING_REGULAR = 0;
    static constexpr int PAYING_BILATERAL = 1;

    explicit SlotRules(BaseGameConfig description);

    const std::vector<PaytableRow>& originalPaytable() const { return _game.paytable; }
    const std::vector<PayRow>& paytable() const { return _paytable; }
    const std::vector<PayRow>& paytableScatter() const { return _paytableScatter; }
    const std::string& baseGameReelStrip() const { return _game.reelstrip; }
    const std::string& baseGamePayLine() const { return _game.payline; }
    int payingMethod() const { return _game.payingMethod; }
    int minimumMatch() const { return _game.minimumMatch; }
    const Symbols& scatterPrizes() const { return _game.scatterPrizes; }
    double dramaDuration() const { return _game.dramaDuration; }
    int dramaStartsWhenLeft() const { return _game.dramaStartsWhenLeft; }

    int multiplier() const { return _game.multiplier; }
    const Symbols& baseGameMultiplierSymbols() const { return _game.multiplierSymbols; }
    bool haveBaseGameMultiplier() const { return !_game.multiplierSymbols.empty(); }

    const std::optional<FreespinConfig>& freespinGame() const { return _game.freespins; }
    const std::optional<FreespinConfig>& getFreespinConfiguration() const { return _game.freespins; }
    const std::optional<RetriggerConfig>& retriggerGame() const { return _game.retrigger; }
    const std::map<std::string, BonusConfig>& bonuses() const { return _game.bonuses; }
    /// Null for an unknown key.
    const BonusConfig* getBonusConfiguration(const std::string& key) const;
    int getBonusCount() const { return static_cast<int>(_game.bonuses.size()); }

    const std::vector<Substitute>& substitutes() const { return _game.substitutes; }
    /// Whether `substitute` is a wild that may stand in for `symbol`.
    bool canSubstituteFirstSymbol(std::string_view symbol, std::string_view substitute) const;
    bool isSubstituteSymbol(std::string_view symbol) const;
    bool canBeSubstituted(std::string_view symbol) const;

    /// The fewest of a scatter symbol that start a bonus or free spins; 0 when it starts neither.
    int getMinimumOfSymbolsToTrigger(std::string_view symbol) const;

private:
    BaseGameConfig _game;
    std::vector<PayRow> _paytable;
    std::vector<PayRow> _paytableScatter;
};

}  // namespace pellamor::slot
