#pragma once

#include "games/slot/math/SlotTicket.h"

namespace pellamor::slot {

/// Decides whether a feature triggers, and draws it. Until it is given its configuration it never triggers.
template <class Config>
class ISlotGamePlayer {
public:
    virtual ~ISlotGamePlayer() = default;

    virtual void setGame(const std::optional<Config>& config) {
        if (config) {
            _game = config;
        }
    }

    /// `subTicket` is true within free spins and the spins of a retrigger.
    virtual bool doesItTrigger(std::string_view symbol, int count, bool subTicket) const = 0;
    virtual PrizeEntry generateTicket(int bet, const Grid& grid = {}) = 0;
    virtual void reset() {}

protected:
    std::optional<Config> _game;
};

}  // namespace pellamor::slot
