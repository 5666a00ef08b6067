#pragma once

#include "games/bingo/components/BasicExtraball.h"
#include "games/bingo/math/BingoPattern.h"
#include "games/bingo/math/BingoState.h"

namespace pellamor {
class MovieClip;
}

namespace pellamor::bingo {

class Card;

/// The Dorvel game's panel: its buttons come once its intro clip has played.
class DorvelExtraball final : public BasicExtraball {
public:
    /// The main screen's sound, which an offer stops.
    static constexpr std::string_view MILL_SOUND = "ball_mill_spinning_snd";

    void init() override;
    void begin() override;
    void end() override;
    void reset() override;

    /// A ball that has won a bonus is first flown to its cell as the special ball. Static balls report no landing,
    /// so the main screen does not wait for one.
    void ballAnimationComplete(Ball& ball) override;
    void pushState(BingoState state) { _currentState = std::move(state); }
    void setCards(std::vector<Card*> cards) { _cards = std::move(cards); }
    void setPatterns(std::vector<BingoPattern> patterns) { _patterns = std::move(patterns); }

private:
    void onIntroComplete();
    bool hasJustWonBonus() const;
    void flySpecialBall(Point cellCentre, Ball& ball);

    MovieClip* _ballsHolder = nullptr;
    Image* _dorvelBall = nullptr;
    Point _dorvelBallPlace;
    BingoState _currentState;
    std::vector<Card*> _cards;
    std::vector<BingoPattern> _patterns;
};

}  // namespace pellamor::bingo
