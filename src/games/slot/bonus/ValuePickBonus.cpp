/*
 * Holds the board, the queue of drawn values and the running total for bonuses in which each tap
 * uncovers a value. init() builds the board, beginPicking() loads the values and listens for
 * touches, and onTouch() hands the tapped entry to the subclass's pick(). takeValue() moves one
 * value from the queue to the total, and endPicking() adds the rest. A face's touchable flag
 * doubles as the record that it has not been picked.
 */
#include "games/slot/bonus/ValuePickBonus.h"

#include "core/sounds/SoundManager.h"
#include "core/utils/Coins.h"
#include "games/slot/bonus/Picking.h"
#include "platform/display/Children.h"
#include "scenes/display/WidgetHelpers.h"

#include <cmath>

namespace pellamor::slot {
namespace {

constexpr float FIRST_FONT_SIZE = 32;
constexpr float RESET_FONT_SIZE = 28;
constexpr double TEXT_FADE_SECONDS = 1;
constexpr Point SPARK_OFFSET{55, 45};
constexpr float SPARK_SCALE = 0.75F;
constexpr double SPARK_SECONDS = 0.5;

}  // namespace

void ValuePickBonus::init(LibraryLoader& library) {
    MiniGame::init(library);
    _prizeTextfield = &child<TextField>("scoreboard.collected");
    _targets = &child<Sprite>("targets");
    _particle = findChild<ParticleSystem>("particle");
    const auto* prizes = findChild<Sprite>("prizes");
    for (DisplayObject* face : findFaces()) {
        face->setUseHandCursor(true);
        // The board's size before the insertion is the new face's index, so faces and prize slots
        // pair up in order.
        _board.push_back({face, nullptr, prizes ? slotAt(*prizes, static_cast<int>(_board.size())) : nullptr});
    }
    // Scenes start their clips, and these have to wait face down.
    ValuePickBonus::reset();
}

std::vector<DisplayObject*> ValuePickBonus::findFaces() const {
    const auto clips = childrenOf<MovieClip>(*_targets);
    return {clips.begin(), clips.end()};
}

void ValuePickBonus::reset() {
    _ended = false;
    _prizeTextfield->setText("0");
    for (const auto& [face, text, prize] : _board) {
        showIfPresent(prize, false);
        if (auto* clip = dynamic_cast<MovieClip*>(face)) {
            clip->stop();
            // Drops the handler that turnOver() may have left waiting, so that an interrupted
            // reveal cannot finish in the next round.
            clip->off(Event::COMPLETE, this);
        }
        face->setTouchable(true);
        face->setVisible(true);
        // There is no text yet when init() resets the board, before layValueTexts() has run.
        if (text) {
            text->setVisible(false);
            text->setFontSize(RESET_FONT_SIZE);
        }
    }
    stopMusic("bns_loop");
}

void ValuePickBonus::layValueTexts(const std::function<Ref<TextField>(const DisplayObject& face)>& makeText) {
    for (auto& [face, text, prize] : _board) {
        // Texts are made once and kept, so a bonus can call this at every start.
        if (!text) {
            text = &_targets->addChild(makeText(*face));
            // A face inside a container of its own passes on the container's name. The text shows
            // that name until takeValue() writes a value.
            text->setName((face->parent() == _targets ? face : face->parent())->name());
            text->setText(text->name());
            text->setBold(true);
            text->setVisible(false);
            text->setTouchable(false);
        }
    }
}

Ref<TextField> ValuePickBonus::makeTextOver(const DisplayObject& face, std::string_view style) {
    auto text = makeOverlayText(face.bounds().size(), "HeaderFont", FIRST_FONT_SIZE, style);
    text->setPosition(face.position());
    return text;
}

void ValuePickBonus::beginPicking() {
    _values.assign(bonus().values.begin(), bonus().values.end());
    _totalWon = 0;
    playMusic("bns_loop");
    _targets->on(TouchEvent::TOUCH, this, &ValuePickBonus::onTouch);
    // With nothing to tap, no pick could ever end the round, so it closes at once. The values are
    // loaded by now, and endPicking() adds them all.
    if (_board.empty()) {
        endPicking();
        showTotal();
        finish();
    }
}

void ValuePickBonus::onTouch(const TouchEvent& event) {
    // A target is known by its place on the board, so a misnamed clip cannot point at another one's text.
    const auto target = std::ranges::find(_board, tappedAlone(event), &Target::face);
    if (target != _board.end() && target->face->touchable()) {
        // Cleared before pick(), so that a second tap is ignored and hasTargetsLeft() no longer
        // counts this target.
        target->face->setTouchable(false);
        pick(*target);
    }
}

// Needs a value left in the queue and a text laid on the target; neither is checked here.
void ValuePickBonus::takeValue(const Target& target) {
    target.text->setText(numberText(_values.front()));
    if (target.prize) {
        fadeIn(*target.prize);
    }
    addToTotal(_values.front());
    _values.pop_front();
}

void ValuePickBonus::addToTotal(double value) {
    // Rounds to two decimals at each step, so that binary fractions do not pile up errors: 0.1 +
    // 0.2 is slightly over 0.3, times 100 rounds to 30, and 0.3 is stored.
    _totalWon = std::round((_totalWon + value) * 100) / 100;
}

void ValuePickBonus::endPicking() {
    _ended = true;
    _targets->off(TouchEvent::TOUCH, this);
    // The exchange empties the queue, so a second call adds nothing. With a total of 20 and 5 and
    // 10 left over, the total becomes 35.
    for (const double value : std::exchange(_values, {})) {
        addToTotal(value);
    }
}

bool ValuePickBonus::hasTargetsLeft() const {
    return std::ranges::any_of(_board, [](const Target& target) { return target.face->touchable(); });
}

void ValuePickBonus::turnOver(const Target& target, Callback onRevealed) {
    fadeInText(target);
    // The face has to be a MovieClip, or this cast throws. Boards of still pictures need another
    // way to reveal.
    auto& clip = dynamic_cast<MovieClip&>(*target.face);
    clip.once(Event::COMPLETE, this, [&clip, onRevealed = std::move(onRevealed)] {
        clip.setVisible(false);
        onRevealed();
    });
    clip.play();
    if (_particle) {
        _particle->setPosition(clip.position() + SPARK_OFFSET);
        _particle->setVisible(true);
        _particle->start(SPARK_SECONDS);
    }
}

void ValuePickBonus::fadeInText(const Target& target) {
    fadeIn(*target.text);
}

void ValuePickBonus::fadeIn(DisplayObject& object) {
    object.setAlpha(0);
    object.setVisible(true);
    tween(object, TEXT_FADE_SECONDS).alpha(1);
}

// Does not test the optional _particle; tuneSparks() does so before calling.
void ValuePickBonus::setFireColors() {
    _particle->config().startColor = {1, 1, 0, 1};
    _particle->config().endColor = {1, 0, 0, 1};
}

void ValuePickBonus::tuneSparks() {
    if (_particle) {
        _particle->setScale(SPARK_SCALE);
        setFireColors();
    }
}

void ValuePickBonus::showTotal() {
    _prizeTextfield->setText(numberText(_totalWon));
}

void ValuePickBonus::finish() {
    playEffect("popup_credits_won");
    callIfSet(_endCallback);
}

void ValuePickBonus::presentTotal(Sprite& popup, const std::string& text, Callback callback) {
    stopMusic("bns_loop");
    playEffect("popup_credits_won");
    popup.child<TextField>("bns_win").setText(text);
    runEndPopup(popup, toCoins(_totalWon), ShareReason::Bonus, std::move(callback));
}

}  // namespace pellamor::slot
