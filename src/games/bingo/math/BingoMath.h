#pragma once

#include "core/baselib/ExtraballGameDetails.h"
#include "core/utils/SeededRand.h"
#include "games/bingo/math/BingoRules.h"
#include "games/bingo/math/IBingoMath.h"

#include <array>

namespace pellamor::bingo {

/// Deals the cards and decides a round: the base game when its ticket is bought, each extra ball when that is.
class BingoMath final : public IBingoMath {
public:
    using Patterns = std::vector<const BingoPattern*>;

    /// Throws, naming the key, when the rules cannot be played. The draws are seeded from the run's clock.
    explicit BingoMath(const Json& config);

    int bet() const override { return _rules.betsAvailable[_currentBetIndex]; }
    const std::vector<int>& betsAvailable() const override { return _rules.betsAvailable; }
    void setBetsAvailable(std::vector<int> bets) override;
    int increaseBet() override { return selectBet(_currentBetIndex + 1); }
    int decreaseBet() override { return selectBet(_currentBetIndex - 1); }
    int setBet(int bet) override;
    int getTotalBet() const override;

    const std::vector<BingoCard>& cards() const override { return _cards; }
    const std::vector<int>& cardsEnabled() const override { return _cardsEnabled; }
    const CardNumbers& cardNumbers() const override { return _cardNumbers; }
    void setCard(int index, bool enabled) override;
    void changeCards(const std::function<void(const CardNumbers&)>& success, const Callback& error) override;

    void buyTicket(User& user, const Callback& success, const Callback& error) override;
    void buyExtraballTicket(User& user, const std::function<void(const BingoState&)>& success,
                            const Callback& error) override;
    void cancelExtraball(User& user, const Callback& success, const Callback& error) override;
    void beginDaubing() override;
    BingoState daub(int ball) override;
    void end() override { _round.offer = {}; }

    const std::vector<BingoState>& states() const override { return _round.states; }
    const std::vector<int>& currentDrawnBalls() const override { return _round.drawnBalls; }
    int currentExtraballIndex() const override { return _round.extraballs; }
    bool hasExtraball() const override { return _round.offer.hasExtraball; }
    int nextExtraballPrice() const override { return _round.offer.nextExtraballPrice; }
    int prizeAvailable() const override { return _round.prize; }

    const Progressive& progressive() const override { return _rules.progressive; }
    double progressiveBefore() const { return _progressiveBefore; }
    double progressiveAfter() const override { return _progressiveAfter; }
    double progressivePrize() const { return _round.progressivePrize; }
    bool wonProgressive() const override { return _round.progressiveCard.has_value(); }

    const BingoRules& rules() const { return _rules; }
    const std::vector<BingoPattern>& patterns() const override { return _rules.patterns; }
    int minimumOpenCards() const override { return _rules.minimumOpenCards; }
    int totalBallsBase() const override { return _rules.totalBallsBase; }
    int totalExtraballs() const override { return _rules.totalExtraballs; }
    void setGameId(int id) override { _gameId = id; }

    // The steps of a round, without any coins changing hands.
    void reset();
    void playBaseGame();
    BingoState playExtraball();
    /// What is on offer in a state, after that many extra balls.
    baselib::ExtraballGameDetails getExtraballGameDetails(const BingoState& state, int extraballIndex) const;
    /// Whether the ball being drawn can still win the jackpot.
    bool isRunningProgressive() const;

    /// The patterns that a marking has won, or is one short of, less those that an earlier one among them covers.
    static Patterns getPatternsByMarking(Marking marking, bool checkAlmost, const std::vector<BingoPattern>& source);
    /// Lays ascending numbers out by cell, so that they run down each column in turn.
    static std::vector<int> orderByColumn(const std::vector<int>& numbers);

private:
    struct Round {
        std::vector<int> pool;
        std::vector<int> drawnBalls;
        std::vector<BingoState> states;
        int extraballs = 0;
        baselib::ExtraballGameDetails offer;
        int prize = 0;
        std::array<std::optional<int>, MAX_CARDS> bonusPaid;  // a card draws one bonus round at most
        std::optional<int> progressiveCard;
        double progressivePrize = 0;
        bool isManual = false;
        /// The card and the coins of a jackpot that the ticket of a manual round holds.
        std::optional<std::pair<int, double>> jackpotToDaub;
    };

    int selectBet(int position);
    void deal();
    BingoState drawBall();
    BingoState markBall(int ball, int index);
    void markCard(BingoCardState& state, int ball);
    int bonusPart(const BingoPattern& pattern, BingoCardState& state);
    void applyProgressive(BingoCardPrize& entry, int card);
    double worth(int card, const BingoPattern& pattern) const;

    BingoRules _rules;
    int _currentBetIndex;
    std::vector<BingoCard> _cards;
    std::vector<int> _cardsEnabled;
    CardNumbers _cardNumbers;
    SeededRand _seededRand;
    std::vector<int> _ballsRepository;  // the last deal, which is every round's pool
    Round _round;
    double _progressiveBefore = 0;
    double _progressiveAfter = 0;
    int _gameId = 0;
};

}  // namespace pellamor::bingo
