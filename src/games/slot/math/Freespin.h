#pragma once

#include "games/slot/math/ISlotGamePlayer.h"
#include "platform/Chance.h"

namespace pellamor::slot {

/// Awards free spins, and knows the multiplier of the set being drawn.
class Freespin final : public ISlotGamePlayer<FreespinConfig> {
public:
    static constexpr int FREESPIN_NORMAL = 0;
    static constexpr int FREESPIN_MULTIPLIER = 1;
    static constexpr int FREESPIN_SYMBOL_MULTIPLIER = 2;
    static constexpr int FREESPIN_VARIABLE_MULTIPLIER = 3;

    enum class Phase { INIT, PRIZES, ENDED };

    /// What a set that triggers inside another has to put back.
    struct State {
        Phase phase = Phase::INIT;
        int multiplier = 0;
    };

    explicit Freespin(RandomSource& random) : _random(random) {}

    void setGame(const std::optional<FreespinConfig>& config) override;
    bool doesItTrigger(std::string_view symbol, int count, bool subTicket) const override;
    /// The entry for the set named by `setFreespinInfo`, still without its spins.
    PrizeEntry generateTicket(int bet, const Grid& grid = {}) override;
    void reset() override;

    /// How many spins that many trigger symbols award.
    int getFreespinAmmount(int count) const;
    void setFreespinInfo(int count, int totalPrize);

    Phase phase() const { return _state.phase; }
    /// Entering `PRIZES` draws a variable multiplier.
    void setPhase(Phase phase);
    State state() const { return _state; }
    void restore(State state) { _state = state; }

    int multiplier() const { return _state.multiplier; }
    bool haveMultiplier() const { return isType(FREESPIN_MULTIPLIER) || isType(FREESPIN_VARIABLE_MULTIPLIER); }
    bool haveSymbolMultiplier() const { return isType(FREESPIN_SYMBOL_MULTIPLIER); }
    const Symbols& multiplierBySymbol() const { return _multiplierBySymbol; }
    const std::string& freespinsReel() const { return _game.value().reelstrips; }
    const std::string& freespinPayline() const { return _game.value().payline; }

private:
    bool isType(int type) const { return _game && _game->type == type; }

    RandomSource& _random;
    State _state;
    Symbols _multiplierBySymbol;
    int _count = 0;
    int _totalPrize = 0;
};

}  // namespace pellamor::slot
