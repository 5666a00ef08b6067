/*
 * Holds the cards, the bets and the state of one round. `deal` fills the ball pool and cuts the
 * cards from it, and every round starts from a copy of that pool. `buyTicket` takes the stake and
 * plays the base game; each ball goes through `drawBall`, `markBall` and `markCard`, which turn
 * the new marking into prizes, bonuses and the jackpot. The last state then prices the next extra
 * ball, which `buyExtraballTicket` needs before it can sell one. A manual round replays the drawn
 * balls through `daub` instead, entering at `markBall`.
 */
#include "games/bingo/math/BingoMath.h"

#include "core/utils/Coins.h"
#include "core/utils/Draws.h"
#include "core/utils/Ranges.h"
#include "services/progression/GameProgression.h"
#include "services/user/User.h"

#include <cmath>

namespace pellamor::bingo {

// `_rules` has to stay declared ahead of the bet index and the cards, because both are initialised
// from it. All cards start open.
BingoMath::BingoMath(const Json& config)
    : _rules(BingoRules::read(config)), _currentBetIndex(_rules.defaultBet), _cards(_rules.totalCards),
      _seededRand(SeededRand::clockSeed()) {
    for (int card = 0; card < _rules.totalCards; ++card) {
        _cardsEnabled.push_back(card);
    }
    deal();
}

void BingoMath::setBetsAvailable(std::vector<int> bets) {
    _rules.betsAvailable = bets.empty() ? std::vector{1} : std::move(bets);
    // Keeps the position, not the amount: position 4 in a new list of three bets becomes 2.
    _currentBetIndex = std::min(_currentBetIndex, static_cast<int>(_rules.betsAvailable.size()) - 1);
}

int BingoMath::setBet(int bet) {
    // A bet that is not in the list selects the first one.
    return selectBet(std::max(indexOf(_rules.betsAvailable, bet), 0));
}

int BingoMath::selectBet(int position) {
    const auto count = static_cast<int>(_rules.betsAvailable.size());
    // Wraps at both ends: with five bets, position -1 gives 4 and position 5 gives 0.
    _currentBetIndex = (position + count) % count;
    _rules.progressive.setBet(bet());
    return bet();
}

int BingoMath::getTotalBet() const {
    // For example, a bet of 2 with a `betValue` of 1 and four open cards costs 8.
    return multiplyCoins(multiplyCoins(bet(), _rules.betValue), static_cast<int>(_cardsEnabled.size()));
}

void BingoMath::setCard(int index, bool enabled) {
    // Erasing before the sorted insert keeps the list ascending and free of duplicates: opening
    // card 1 in {0, 2, 3} gives {0, 1, 2, 3}. An index outside the cards is never inserted.
    std::erase(_cardsEnabled, index);
    if (enabled && index >= 0 && index < _rules.totalCards) {
        _cardsEnabled.insert(std::ranges::lower_bound(_cardsEnabled, index), index);
    }
}

void BingoMath::changeCards(const std::function<void(const CardNumbers&)>& success, const Callback& /*error*/) {
    deal();
    callIfSet(success, _cardNumbers);
}

// Sorts the numbers into columns of `CARD_COLUMN_INTERVAL` each, then draws the pool column by
// column in the order of `dealColumn`. The cards are consecutive slices of that pool, so no two
// share a number. The rules guarantee that `totalBalls` covers every slice.
void BingoMath::deal() {
    constexpr int INTERVAL = BingoRules::CARD_COLUMN_INTERVAL;
    std::array<std::vector<int>, CARD_COLUMNS> columns;
    for (int number = 1; number <= std::min(_rules.ballsAvailable, CARD_COLUMNS * INTERVAL); ++number) {
        columns.at((number - 1) / INTERVAL).push_back(number);
    }
    _ballsRepository.clear();
    for (int place = 0; place < _rules.totalBalls; ++place) {
        _ballsRepository.push_back(takeFrom(columns.at(dealColumn(place)), _seededRand));
    }
    _cardNumbers.clear();
    auto next = _ballsRepository.begin();
    for (BingoCard& card : _cards) {
        std::vector<int> numbers(next, next + CARD_CELLS);
        next += CARD_CELLS;
        std::ranges::sort(numbers);
        card.numbers = _cardNumbers.emplace_back(orderByColumn(numbers));
    }
}

std::vector<int> BingoMath::orderByColumn(const std::vector<int>& numbers) {
    std::vector<int> byCell(CARD_CELLS);
    for (int cell = 0; cell < CARD_CELLS; ++cell) {
        // Cell 0 takes the lowest number, while cell 1, the top of the second column, takes the
        // one at position `CARD_ROWS`.
        byCell[cell] = numbers.at(cell % CARD_COLUMNS * CARD_ROWS + cell / CARD_COLUMNS);
    }
    return byCell;
}

// A pending free play is used up before any coins and leaves the stake at 0. Otherwise the balance
// must cover the whole stake, and an exact match is enough. On error neither the user nor the
// round has changed.
void BingoMath::buyTicket(User& user, const Callback& success, const Callback& error) {
    int stake = 0;
    if (user.pendingFreeplays() > 0) {
        user.setPendingFreeplays(user.pendingFreeplays() - 1);
    } else if (stake = getTotalBet(); stake <= user.coins()) {
        user.debit(stake);
    } else {
        callIfSet(error);
        return;
    }
    user.save();
    GameProgression::addcoins(user, stake);
    playBaseGame();
    callIfSet(success);
}

void BingoMath::buyExtraballTicket(User& user, const std::function<void(const BingoState&)>& success,
                                   const Callback& error) {
    if (!hasExtraball()) {
        callIfSet(error);
        return;
    }
    // Read before the ball is played, because `playExtraball` replaces the offer with the one for
    // the next ball. Unlike `buyTicket`, nothing here compares the price with the balance.
    const int price = nextExtraballPrice();
    GameProgression::addcoins(user, price);
    user.debit(price, true);
    const BingoState state = playExtraball();
    callIfSet(success, state);
}

void BingoMath::cancelExtraball(User& /*user*/, const Callback& success, const Callback& /*error*/) {
    // Only reports success; the offer itself is withdrawn by `end`.
    callIfSet(success);
}

void BingoMath::reset() {
    // Every field that is not named falls back to its default, which clears the offer, the bonuses
    // and the jackpot. The markings live in the cards and need their own loop.
    _round = {.pool = _ballsRepository};
    for (BingoCard& card : _cards) {
        card.currentMarking = 0;
    }
}

void BingoMath::playBaseGame() {
    _progressiveBefore = _rules.progressive.currentValue();
    // Comes before the draws, since one of them may pay the jackpot. The values saved before and
    // after span both the increase and any payout.
    _rules.progressive.increase(getTotalBet());
    reset();
    while (std::ssize(_round.states) < _rules.totalBallsBase) {
        _round.states.emplace_back(drawBall()).isBaseGame = true;
    }
    // There is always a last state, because the rules require at least one base ball.
    _round.states.back().isLastState = true;
    _progressiveAfter = _rules.progressive.currentValue();
    _round.offer = getExtraballGameDetails(_round.states.back(), 0);
}

BingoState BingoMath::playExtraball() {
    // Raised before the draw, so that `isRunningProgressive` rules the jackpot out for bought
    // balls. The first one gets index 0, and the offer after it is priced with index 1.
    const int boughtBefore = _round.extraballs++;
    BingoState state = drawBall();
    state.isLastState = true;
    state.extraBallIndex = boughtBefore;
    _round.offer = getExtraballGameDetails(state, _round.extraballs);
    return state;
}

// Sets the bought ticket aside and starts an empty round that keeps only its drawn balls and its
// jackpot. The jackpot is held back in `jackpotToDaub` until the daubed balls complete its pattern
// on the same card.
void BingoMath::beginDaubing() {
    Round ticket = std::move(_round);
    reset();
    _round.isManual = true;
    _round.drawnBalls = std::move(ticket.drawnBalls);
    if (ticket.progressiveCard) {
        _round.jackpotToDaub.emplace(*ticket.progressiveCard, ticket.progressivePrize);
    }
}

BingoState BingoMath::daub(int ball) {
    BingoState& state = _round.states.emplace_back(markBall(ball, static_cast<int>(_round.states.size())));
    state.isBaseGame = true;
    return state;
}

BingoState BingoMath::drawBall() {
    // Taken before the ball is appended, so the first ball has index 0.
    const auto index = static_cast<int>(_round.drawnBalls.size());
    return markBall(_round.drawnBalls.emplace_back(takeFrom(_round.pool, _seededRand)), index);
}

BingoState BingoMath::markBall(int ball, int index) {
    BingoState state;
    state.index = index;
    state.ball = ball;
    state.cards.resize(_cards.size());
    for (int card = 0; card < _rules.totalCards; ++card) {
        // A closed card keeps an entry too, so that `state.cards` can be indexed by card number.
        state.cards[card].cardIndex = card;
        if (contains(_cardsEnabled, card)) {
            markCard(state.cards[card], state.ball);
        }
    }
    // Read after all cards are marked, since `markCard` may have just won the jackpot.
    state.wonProgressive = wonProgressive();
    state.progressivePrize = _round.progressivePrize;

    // The jackpot counts once, and stays won even when a greater pattern has since covered its entry.
    state.prize = toCoins(_round.progressivePrize);
    for (const BingoCardState& card : state.cards) {
        for (const BingoCardPrize& entry : card.prizes) {
            // With a jackpot of 500 on card 1 and a prize of 40 on card 2 the total is 540: the
            // jackpot entry on card 1 also holds 500 and is skipped here.
            if (entry.pattern != _rules.progressivePattern || card.cardIndex != _round.progressiveCard) {
                state.prize = addCoins(state.prize, entry.prize);
            }
        }
    }
    // Replaces the former total instead of adding to it, because each state prices everything the
    // cards hold at that moment.
    _round.prize = state.prize;
    return state;
}

void BingoMath::markCard(BingoCardState& state, int ball) {
    BingoCard& card = _cards[state.cardIndex];
    // Kept so that an entry can tell whether this ball completed it from one cell short.
    const Marking before = card.currentMarking;
    if (const int cell = indexOf(card.numbers, ball); cell >= 0) {
        card.currentMarking |= cellBit(cell);
    }
    state.marking = card.currentMarking;

    for (const BingoPattern* pattern : getPatternsByMarking(state.marking, false, _rules.patterns)) {
        const int prize = addCoins(multiplyCoins(pattern->pay(), bet()), bonusPart(*pattern, state));
        const bool wasAlmost = contains(getPatternsByMarking(before, true, _rules.patterns), pattern);
        state.prizes.push_back({pattern->index(), prize, wasAlmost, pattern->notches()});
        if (pattern->index() == _rules.progressivePattern) {
            applyProgressive(state.prizes.back(), state.cardIndex);
        }
    }
    for (const BingoPattern* pattern : getPatternsByMarking(state.marking, true, _rules.patterns)) {
        state.prizesAlmost.push_back(
            {pattern->index(), multiplyCoins(pattern->pay(), bet()), false, pattern->notches()});
    }
}

// The first bonus drawn on a card is remembered for the round, so later balls price the pattern
// with the same amount and do not draw again. A second bonus pattern on that card gets the same
// prize. If no bonus round comes back, nothing is stored and the next ball tries again.
int BingoMath::bonusPart(const BingoPattern& pattern, BingoCardState& state) {
    Bonus* bonus = pattern.bonus();
    std::optional<int>& paid = _round.bonusPaid.at(state.cardIndex);
    if (bonus && !paid) {
        bonus->setCurrentBet(bet());
        if ((state.bonus = bonus->getNewRound())) {
            paid = state.bonus->prize;
        }
    }
    return bonus ? paid.value_or(0) : 0;
}

// A manual round takes over the amount the ticket has already won and never calls
// `payProgressive`. Otherwise the jackpot is paid at most once a round, on a ball that completes
// the pattern. On later balls the stored prize is written into the entry again.
void BingoMath::applyProgressive(BingoCardPrize& entry, int card) {
    if (_round.isManual) {
        if (_round.jackpotToDaub && _round.jackpotToDaub->first == card) {
            std::tie(_round.progressiveCard, _round.progressivePrize) = *_round.jackpotToDaub;
        }
    } else if (!wonProgressive() && isRunningProgressive() && entry.wasAlmost) {
        _round.progressiveCard = card;
        _round.progressivePrize = _rules.progressive.payProgressive();
    }
    if (_round.progressiveCard == card) {
        entry.prize = toCoins(_round.progressivePrize);
    }
}

bool BingoMath::isRunningProgressive() const {
    return _rules.progressive.enabled() && std::ssize(_cardsEnabled) >= _rules.progressiveCardsEnabled &&
           bet() >= _rules.progressiveMinimumBet && _round.extraballs == 0 &&
           std::ssize(_round.drawnBalls) <= _rules.progressiveMaximumBalls;
}

BingoMath::Patterns BingoMath::getPatternsByMarking(Marking marking, bool checkAlmost,
                                                    const std::vector<BingoPattern>& source) {
    Patterns taken;
    for (const BingoPattern& pattern : source) {
        // The order of `source` matters: 111 listed before 011 hides it, but listed after it both
        // are taken. Of two equal masks only the first is kept. The result points into `source`,
        // which must outlive it.
        const auto covers = [&](const BingoPattern* earlier) { return earlier->overwrites(pattern); };
        if ((checkAlmost ? pattern.isAlmostToWin(marking) : pattern.hasWon(marking)) &&
            std::ranges::none_of(taken, covers)) {
            taken.push_back(&pattern);
        }
    }
    return taken;
}

// Prices the next ball by what it could add: the worth of each pattern one cell short, less the
// won patterns it would replace. At bet 2, a pattern paying 10 that replaces one paying 4 adds 20
// - 8 = 12, and a cost factor of 0.5 makes the price 6. At least one such pattern must have
// `extraball` set, and running out of cost factors ends the offers.
baselib::ExtraballGameDetails BingoMath::getExtraballGameDetails(const BingoState& state, int extraballIndex) const {
    double value = 0;
    bool offered = false;
    for (const int card : _cardsEnabled) {
        const Marking marking = state.cards.at(card).marking;
        const Patterns won = getPatternsByMarking(marking, false, _rules.patterns);
        for (const BingoPattern* almost : getPatternsByMarking(marking, true, _rules.patterns)) {
            offered |= almost->extraball();
            value += worth(card, *almost);
            for (const BingoPattern* replaced : won) {
                value -= almost->overwrites(*replaced) ? worth(card, *replaced) : 0;
            }
        }
    }
    if (!offered || extraballIndex >= std::ssize(_rules.extraballCosts)) {
        return {};
    }
    // Rounds to the nearest coin; the replaced prizes can outweigh the new ones, hence the floor
    // at 0.
    return {true, std::max(toCoins(std::floor(value * _rules.extraballCosts[extraballIndex] + 0.5)), 0)};
}

double BingoMath::worth(int card, const BingoPattern& pattern) const {
    const int bonusPrize = pattern.bonus() ? _round.bonusPaid.at(card).value_or(0) : 0;
    // A bonus already drawn counts as it stands, without the bet. Otherwise a pattern with pay 0
    // and `averagePay` 20 is worth 60 at bet 3. The cast makes the multiplication run in double,
    // so it cannot overflow an int.
    return bonusPrize > 0 ? bonusPrize
                          : static_cast<double>(pattern.pay() > 0 ? pattern.pay() : pattern.averagePay()) * bet();
}

}  // namespace pellamor::bingo
