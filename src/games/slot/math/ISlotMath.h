#pragma once

#include "games/slot/math/SlotRules.h"
#include "games/slot/math/SlotTicket.h"
#include "platform/Callback.h"

namespace pellamor {
class User;
}

namespace pellamor::slot {

/// A slot's maths, as its round controller sees it.
class ISlotMath {
public:
    virtual ~ISlotMath() = default;

    virtual void setup() = 0;

    /// Sells one spin, for the total bet or a gifted round, and calls one of the two before it returns.
    /// `error` means that the balance is short or the rules failed; nothing has been taken then.
    virtual void buyTicket(User& user, const std::function<void(SlotTicket)>& success, const Callback& error) = 0;

    virtual const std::vector<Payline>& paylineConfig() const = 0;
    virtual const std::vector<PayRow>& paytable() const = 0;

    /// The bet ladder; an empty one is taken as [1].
    virtual const std::vector<int>& betAvailables() const = 0;
    virtual void setBetAvailables(std::vector<int> bets) = 0;
    /// The bet on each line. A bet that is not on the ladder selects the first.
    virtual int currentBet() const = 0;
    virtual void setCurrentBet(int bet) = 0;
    virtual int totalBet() const = 0;

    virtual int defaultNumberOfLines() const = 0;
    virtual int numberOfActiveLines() const = 0;
    virtual void setNumberOfActiveLines(int lines) = 0;

    /// Both wrap around.
    virtual void increaseBet() = 0;
    virtual void decreaseBet() = 0;
    /// Selects the highest stake that the coins cover.
    virtual void maxBet(int coins) = 0;

    virtual Grid generateSymbolsResult() = 0;
    virtual void setGameId(int id) = 0;
};

}  // namespace pellamor::slot
