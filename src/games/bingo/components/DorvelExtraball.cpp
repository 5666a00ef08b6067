/*
 * Puts an animated opening in front of the base panel's offer and a flight in front of a winning
 * ball's landing. An offer hides the buttons, plays the intro clip, and hands over to the begin
 * callback when the clip completes. A landed ball is looked up on the cards and checked against
 * the last pushed state; if a bonus was won, the special ball flies to the cell first and the base
 * handling waits for it. Cards, patterns and state therefore have to be set before such a ball
 * lands.
 */
#include "games/bingo/components/DorvelExtraball.h"

#include "core/sounds/SoundManager.h"
#include "games/bingo/components/Card.h"
#include "platform/display/MovieClip.h"
#include "platform/display/ParticleSystem.h"

namespace pellamor::bingo {
namespace {

constexpr Point FLIGHT_START{60, 263};
constexpr Point FLIGHT_BEND{130, 350};
constexpr Point FLIGHT_TURN{151, 422};
constexpr Point FLIGHT_APPROACH{-100, -200};  // from the target
constexpr double FIRST_LEG_SECONDS = 0.4;
constexpr double SECOND_LEG_SECONDS = 0.6;

}  // namespace

void DorvelExtraball::init() {
    BasicExtraball::init();
    // The scene has to bring both, and runs them itself.
    child<ParticleSystem>("coins_particle");
    child<ParticleSystem>("stars_particle");
    _ballsHolder = &child<MovieClip>("balls_holder");
    _ballsHolder->setVisible(false);
    _dorvelBall = &child<Image>("dorvel_ball");
    // Read before the ball leaves the panel; each flight uses the place as a point of its curve.
    _dorvelBallPlace = _dorvelBall->position();
    removeChild(*_dorvelBall);
}

void DorvelExtraball::begin() {
    BasicExtraball::begin();
    showButtons(false);
    _ballsHolder->setVisible(true);
    // Registered for one completion, since each offer adds the handler anew.
    _ballsHolder->once(Event::COMPLETE, this, &DorvelExtraball::onIntroComplete);
    _ballsHolder->restart();
    playEffect("coins_snd");
    stopEffect(MILL_SOUND);
}

void DorvelExtraball::onIntroComplete() {
    showButtons(true);
    // The buttons appear disabled; enabling them is left to others.
    enableButtons(false, false);
    _holder->setVisible(true);
    callIfSet(_beginCallback);
}

void DorvelExtraball::end() {
    BasicExtraball::end();
    callIfSet(_endCallback);
}

void DorvelExtraball::reset() {
    BasicExtraball::reset();
    _ballsHolder->setVisible(false);
}

void DorvelExtraball::ballAnimationComplete(Ball& ball) {
    const auto card = std::ranges::find_if(_cards, [&](const Card* next) { return next->hasNumber(ball.number()); });
    // The bonus check covers the prizes of all cards in the state, not just the card that holds
    // this number.
    if (card != _cards.end() && hasJustWonBonus()) {
        flySpecialBall(globalToLocal((*card)->getNumberGlobalPosition(ball.number()).value()), ball);
    } else {
        BasicExtraball::ballAnimationComplete(ball);
    }
}

bool DorvelExtraball::hasJustWonBonus() const {
    return std::ranges::any_of(_currentState.cards, [this](const BingoCardState& card) {
        return std::ranges::any_of(card.prizes, [this](const BingoCardPrize& prize) {
            // A prize counts if it was almost complete before and its pattern carries a bonus. The
            // pattern is an index into the list from setPatterns(), and at() throws if it lies
            // outside.
            return prize.wasAlmost && _patterns.at(prize.pattern).bonus() != nullptr;
        });
    });
}

void DorvelExtraball::flySpecialBall(Point cellCentre, Ball& ball) {
    // The ball is placed by its corner, so half its size is taken off to centre it: a 40 by 40
    // ball goes 20 left and 20 up.
    const Point target = cellCentre - Point{_dorvelBall->width(), _dorvelBall->height()} * 0.5F;
    addChild(*_dorvelBall).setPosition(FLIGHT_START);
    tween(*_dorvelBall, FIRST_LEG_SECONDS)
        .curve({_dorvelBallPlace, FLIGHT_BEND, FLIGHT_TURN})
        .andThen(SECOND_LEG_SECONDS)
        .curve({target + FLIGHT_APPROACH, target})
        .then([this, &ball] {
            // The ball leaves the panel but is kept for the next flight. The landing is reported
            // now, one second after the start, so the captured ball has to live that long.
            removeChild(*_dorvelBall);
            BasicExtraball::ballAnimationComplete(ball);
        });
}

}  // namespace pellamor::bingo
