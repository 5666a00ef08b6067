#pragma once

#include "core/l10n/TextArgument.h"
#include "games/slot/math/SlotTicket.h"

namespace pellamor::slot {

/// A slot's main screen, as its round controller sees it. Actions are named as in `GameEvent`.
class ISlotGame {
public:
    static constexpr int DEFAULT_MESSAGE_SPEED = 3;

    virtual ~ISlotGame() = default;

    virtual void init() = 0;
    virtual void setLinesValue(int lines) = 0;
    virtual void setBetValue(int bet) = 0;
    /// Presents a ticket that was just bought.
    virtual void onPlay(const SlotTicket& ticket) = 0;
    /// Shows the play button, or the one that cancels auto-play.
    virtual void onAutoPlay() = 0;
    virtual void stopPlay() = 0;
    virtual void enableAction(std::string_view action) = 0;
    virtual void disableAction(std::string_view action) = 0;
    virtual void setTotalWin(int win) = 0;
    virtual void setCredits(int coins) = 0;
    /// A warning interrupts the marquee once; any other message joins its rotation.
    virtual void pushMessage(const std::string& message, bool isWarning, int speed = DEFAULT_MESSAGE_SPEED,
                             const TextArguments& args = {}) = 0;
    virtual void reset() = 0;
};

}  // namespace pellamor::slot
