#pragma once

#include "games/slot/math/Bonus.h"
#include "games/slot/math/Freespin.h"
#include "games/slot/math/ISlotMath.h"
#include "games/slot/math/LineMatcher.h"
#include "games/slot/math/Retrigger.h"

namespace pellamor::slot {

/// Decides a whole spin, with every free spin and bonus in it, at the moment it is bought.
class SlotMath final : public ISlotMath {
public:
    /// Both throw, naming the key, when the rules cannot be played. The random source must outlive the maths.
    SlotMath(const Json& math, RandomSource& random);
    SlotMath(SlotConfig config, RandomSource& random);
    SlotMath(const SlotMath&) = delete;
    SlotMath& operator=(const SlotMath&) = delete;

    void setup() override;
    void buyTicket(User& user, const std::function<void(SlotTicket)>& success, const Callback& error) override;
    /// Draws a spin of the base game at the current bet and lines, without selling it.
    SlotTicket generateTicket();
    Grid generateSymbolsResult() override;

    const std::vector<int>& betAvailables() const override { return _betAvailables; }
    void setBetAvailables(std::vector<int> bets) override;
    int currentBet() const override { return _betAvailables[_betIndex]; }
    void setCurrentBet(int bet) override;
    int totalBet() const override;
    int defaultNumberOfLines() const override { return static_cast<int>(_inForce.lines->size()); }
    int numberOfActiveLines() const override { return _activeLines; }
    void setNumberOfActiveLines(int lines) override { _activeLines = lines; }
    void increaseBet() override;
    void decreaseBet() override;
    void maxBet(int coins) override;
    void setGameId(int /*id*/) override {}

    const SlotRules& rules() const { return _rules; }
    Dimension slotDimmension() const { return _config.dimension; }
    const Symbols& symbols() const { return _config.symbols; }
    const std::vector<Payline>& paylineConfig() const override { return _config.paylines; }
    const std::vector<PayRow>& paytable() const override { return _rules.paytable(); }
    const std::vector<PaytableRow>& originalPaytable() const { return _rules.originalPaytable(); }
    /// "ERROR" for a symbol that pays no line.
    std::string getSymbolName(std::string_view symbol) const;
    const PaytableRow* getPayTableRule(std::string_view symbol) const;
    bool isSymbolOnReel(std::string_view symbol, int column, const Grid& grid) const;

    /// What these symbols pay as a line read from its first, at a bet of 1.
    std::optional<PrizeEntry> checkMatches(const Symbols& symbols) const;
    std::vector<PrizeEntry> getPaylinesPaid(const Grid& grid, int bet) const;
    /// The scatter pay for exactly that many of a symbol.
    std::optional<PrizeEntry> getPaylinesScatterPaid(std::string_view symbol, int count) const;
    /// Adds the scatter pays, features and anticipation of the ticket's grid to the ticket.
    void getScattersPaid(SlotTicket& ticket, int bet, bool subTicket);
    /// The first bonus that triggers, or null.
    Bonus* doesAnyBonusTrigger(std::string_view symbol, int count, bool subTicket);
    std::vector<DramaRecord> getDramaIndexes(const Grid& grid) const;

private:
    /// Null where the set names a line that does not exist.
    using PaylineSet = std::vector<const Payline*>;
    struct Reels {
        const ReelSet* strips;
        std::vector<std::vector<bool>> scatterOnStrip;  // by scatter symbol, then column
    };
    struct Sets {
        const Reels* reels = nullptr;
        const PaylineSet* lines = nullptr;
    };

    Sets setsNamed(const std::string& reels, const std::string& lines) const;
    SlotTicket drawSpin(int bet, bool subTicket);
    PrizeEntry lineEntry(const PayRow& row, const Symbols& line) const;
    PrizeEntry drawFreespins(int count, int bet, bool subTicket);
    PrizeEntry drawRetrigger(const Grid& grid, int bet);
    std::vector<SlotTicket> drawSubTickets(int count, int bet, Sets sets);

    SlotConfig _config;
    SlotRules _rules;
    LineMatcher _matcher;
    RandomSource& _random;
    std::map<std::string, Reels> _reels;
    std::map<std::string, PaylineSet> _paylineSets;
    Sets _inForce;

    std::vector<Bonus> _bonuses;
    Freespin _freespin;
    Retrigger _retrigger;
    int _depth = 0;  // of the feature being drawn
    int _subTickets = 0;

    std::vector<int> _betAvailables{1};
    int _betIndex = 0;
    int _activeLines = 0;
};

}  // namespace pellamor::slot
