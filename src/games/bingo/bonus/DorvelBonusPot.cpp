/*
 * Plays a bonus in which pots circle on an ellipse and the round's winning pot comes to rest at a
 * fixed place. `setup` labels the pots and picks the winner, and the button starts two tweens that
 * drive one shared angle, from which all pot positions are derived. When they finish, the losers
 * are darkened and the winner gets the light and the coins.
 */
#include "games/bingo/bonus/DorvelBonusPot.h"

#include "core/sounds/SoundManager.h"
#include "core/utils/Ranges.h"
#include "platform/display/Children.h"
#include "platform/display/MovieClip.h"
#include "platform/render/Filters.h"
#include "platform/text/TextField.h"
#include "scenes/display/BaseButton.h"

#include <fmt/format.h>

namespace pellamor::bingo {
namespace {

// Half the width and height of the ellipse, around the origin of the pots' parent.
constexpr Point RADIUS{280, 190};
constexpr double FULL_TURN = 360;
constexpr double FASTEST_ANGLE = 2 * FULL_TURN;
constexpr double LAST_ANGLE = 4 * FULL_TURN;
constexpr double SPEED_UP_SECONDS = 4;
constexpr double SLOW_DOWN_SECONDS = 5;
constexpr double SECOND_CHEER_SECONDS = 3;
constexpr float LIGHT_TURN_PER_FRAME = 0.01F;
constexpr float LOSER_BRIGHTNESS = -0.5F;
constexpr float WINNER_LABEL_SCALE = 1.2F;
constexpr double WINNER_LABEL_SECONDS = 0.3;
constexpr double END_SECONDS = 1;

constexpr std::string_view PRIZE_SOUND = "bns1_prize_snd";
constexpr std::string_view POT_PREFIX = "pot_";

Ref<Filter> makeDarkFilter() {
    auto filter = std::make_shared<ColorMatrixFilter>();
    filter->adjustBrightness(LOSER_BRIGHTNESS);
    return filter;
}

}  // namespace

DorvelBonusPot::DorvelBonusPot() : BingoBonusScreen({.intro = PRIZE_SOUND}), _darkFilter(makeDarkFilter()) {}

void DorvelBonusPot::init(LibraryLoader& library) {
    BingoBonusScreen::init(library);
    _spinButton = &child<BaseButton>("spin-button");
    _spinButton->on(Event::TRIGGERED, this, &DorvelBonusPot::startSpinningPots);
    _lightImage = &child<Image>("light");
    _lightImage->alignPivot();
    _coinsAnimation = &child<MovieClip>("coins_animation");
    _coinsAnimation->removeFromParent();

    _potsSprite = &child<Sprite>("pots");
    _pots = childrenOf<Sprite>(*_potsSprite);
    setCurrentAngle(0);
    on(Event::ENTER_FRAME, this, &DorvelBonusPot::turnLight);
}

void DorvelBonusPot::setup(const BonusRound& round) {
    BingoBonusScreen::setup(round);
    std::vector<int> prizes = round.pool;
    for (Sprite* pot : _potsSprite->numberedChildren<Sprite>(POT_PREFIX)) {
        auto& label = pot->child<TextField>("label");
        // The last winner's label was left enlarged, so the scale is reset. The pivot follows the
        // text's size and is aligned only once the new prize is in.
        label.setText(std::to_string(takeFirst(prizes)));
        label.setScale(1);
        label.alignPivot();
        pot->setFilter(nullptr);
    }
    // `showWinner` hangs both on the winning pot, so they have to be taken off before another
    // round.
    _lightImage->removeFromParent();
    _coinsAnimation->removeFromParent();
    // Null if no pot has the round's number; the spin then ends without a winner and all pots are
    // darkened.
    _winnerPot = _potsSprite->findChild<Sprite>(fmt::format("{}{}", POT_PREFIX, round.index));
    _spinButton->setVisible(false);
}

void DorvelBonusPot::start() {
    _spinButton->setVisible(true);
}

void DorvelBonusPot::startSpinningPots() {
    _spinButton->setVisible(false);
    playEffect("bns1_uhuuu2_snd");
    delay(SECOND_CHEER_SECONDS, [] { playEffect("bns1_uhuuu4_snd"); });

    const auto turn = [this](double degrees) { setCurrentAngle(degrees); };
    // The winner's own share of the circle, which is taken off the last angle so that it ends at 0
    // degrees. With 6 pots and the winner at place 2 this is 120: the turn stops at 1320, and 1320
    // + 120 makes 4 full turns.
    const double winnerAngle = _winnerPot ? FULL_TURN * indexOf(_pots, _winnerPot) / std::ssize(_pots) : 0;
    // Drops the whole turns of an earlier spin, so that the pots still run forwards: 1320 starts
    // again from 240, the same position on the ellipse.
    Tween legs = tween(SPEED_UP_SECONDS).value(std::fmod(_currentAngle, FULL_TURN), FASTEST_ANGLE, turn).ease(Ease::In);
    legs.andThen(SLOW_DOWN_SECONDS).value(FASTEST_ANGLE, LAST_ANGLE - winnerAngle, turn).ease(Ease::Out);
    legs.then([this] { showWinner(); });

    playEffect("bns1_pot_spin_1_snd");
    SoundManager::instance().playSound("bns1_music_theme_snd", SoundManager::CHANNEL_MUSIC);
}

void DorvelBonusPot::setCurrentAngle(double degrees) {
    _currentAngle = degrees;
    for (int index = 0; Sprite * pot : _pots) {
        // Spaces the pots evenly from the shared angle; 6 pots stand 60 degrees apart. A pot at 0
        // degrees is at the right-hand end, x 280 and y 0.
        const float angle = radians(static_cast<float>(degrees + FULL_TURN * index++ / std::ssize(_pots)));
        pot->setPosition({std::cos(angle) * RADIUS.x, std::sin(angle) * RADIUS.y});
    }
}

void DorvelBonusPot::turnLight() {
    _lightImage->setRotation(_lightImage->rotation() + LIGHT_TURN_PER_FRAME);
}

void DorvelBonusPot::showWinner() {
    endAfter(END_SECONDS);
    for (Sprite* pot : _pots) {
        pot->setFilter(pot == _winnerPot ? nullptr : _darkFilter);
    }
    if (_winnerPot) {
        // At index 0 the light lies behind the pot's other children, while the coins are added on
        // top of them.
        _winnerPot->addChildAt(*_lightImage, 0);
        _winnerPot->addChild(*_coinsAnimation).restart();
        tween(_winnerPot->child("label"), WINNER_LABEL_SECONDS).scale(WINNER_LABEL_SCALE).ease(Ease::OutElastic);
    }
    playEffect(PRIZE_SOUND);
    playEffect("coins_snd");
    playEffect("bns1_pot_spin_2_snd");
}

void DorvelBonusPot::onDispose() {
    stopMusic("popup_theme_snd");
    BingoBonusScreen::onDispose();
}

}  // namespace pellamor::bingo
