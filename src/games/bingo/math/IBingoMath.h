#pragma once

#include "games/bingo/math/BingoCard.h"
#include "games/bingo/math/BingoPattern.h"
#include "games/bingo/math/BingoState.h"
#include "games/bingo/math/Progressive.h"
#include "platform/Callback.h"

namespace pellamor {
class User;
}

namespace pellamor::bingo {

/// Each card's numbers, by cell.
using CardNumbers = std::vector<std::vector<int>>;

/// A bingo game's rounds, as its controller sees them. Every operation calls back before it returns.
class IBingoMath {
public:
    virtual ~IBingoMath() = default;

    /// The bet unit, by which prizes are multiplied.
    virtual int bet() const = 0;
    virtual const std::vector<int>& betsAvailable() const = 0;
    /// The position on the ladder stays, as far as the new one reaches.
    virtual void setBetsAvailable(std::vector<int> bets) = 0;
    /// All three answer the new bet. The steps wrap around, and a bet that is not on the ladder selects the first.
    virtual int increaseBet() = 0;
    virtual int decreaseBet() = 0;
    virtual int setBet(int bet) = 0;
    virtual int getTotalBet() const = 0;

    virtual const std::vector<BingoCard>& cards() const = 0;
    /// The indexes of the cards that are switched on, ascending.
    virtual const std::vector<int>& cardsEnabled() const = 0;
    virtual const CardNumbers& cardNumbers() const = 0;
    virtual void setCard(int index, bool enabled) = 0;
    virtual void changeCards(const std::function<void(const CardNumbers&)>& success, const Callback& error) = 0;

    /// Takes the stake, or a gifted round, and decides the base game. `error` means that the balance is short.
    virtual void buyTicket(User& user, const Callback& success, const Callback& error) = 0;
    /// Takes the price, running into debt if need be, and draws a ball. `error` means that none is on offer.
    virtual void buyExtraballTicket(User& user, const std::function<void(const BingoState&)>& success,
                                    const Callback& error) = 0;
    virtual void cancelExtraball(User& user, const Callback& success, const Callback& error) = 0;
    /// Makes a manual round of the ticket just bought: its balls stay, but nothing is marked, won or on offer.
    virtual void beginDaubing() = 0;
    /// Marks one of those balls, and adds the state after it to `states`.
    virtual BingoState daub(int ball) = 0;
    /// Closes the round; its states and prize stay readable until the next ticket.
    virtual void end() = 0;

    /// One for each ball of the base game.
    virtual const std::vector<BingoState>& states() const = 0;
    virtual const std::vector<int>& currentDrawnBalls() const = 0;
    /// How many extra balls the round has had.
    virtual int currentExtraballIndex() const = 0;
    virtual bool hasExtraball() const = 0;
    virtual int nextExtraballPrice() const = 0;
    /// What the round has won so far.
    virtual int prizeAvailable() const = 0;

    virtual const Progressive& progressive() const = 0;
    virtual double progressiveAfter() const = 0;
    virtual bool wonProgressive() const = 0;

    virtual const std::vector<BingoPattern>& patterns() const = 0;
    virtual int minimumOpenCards() const = 0;
    virtual int totalBallsBase() const = 0;
    virtual int totalExtraballs() const = 0;
    virtual void setGameId(int id) = 0;
};

}  // namespace pellamor::bingo
