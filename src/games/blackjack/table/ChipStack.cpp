/*
 * Keeps a pile of chip images on the board in step with a list of their values and types. Methods
 * that change the list finish with `update`, which puts the label button on the top chip and shows
 * the new total. Flights move the images but leave the list as it is, so chips that have been
 * swept away count until they are removed.
 */
#include "games/blackjack/table/ChipStack.h"

#include "core/sounds/SoundManager.h"
#include "core/utils/Numbers.h"
#include "games/blackjack/Assets.h"
#include "games/blackjack/math/Chips.h"
#include "platform/render/Filters.h"
#include "platform/text/TextField.h"
#include "scenes/display/Button.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor::blackjack {
namespace {

constexpr float CHIP_THICKNESS = 3;
constexpr float LABEL_SIZE = 50;
constexpr float LABEL_FONT_SIZE = 14;
constexpr float BLINK_BRIGHTNESS = 0.2F;

// Y grows downwards, so a higher chip has a smaller y: two chips above a base at y 100 is y 94.
Point raised(Point base, float chips) {
    return {base.x, base.y - CHIP_THICKNESS * chips};
}

}  // namespace

ChipStack::ChipStack(Sprite& board, LibraryLoader& library, Point base)
    : _board(board), _library(library), _base(base) {
    const Texture chip = library.getTexture("chips/blue");
    _buttonChip = make<Button>(chip, chip);
    // Hides the button's picture but not its text, so the total seems to be written on the top
    // chip.
    _buttonChip->image().setAlpha(0);
    _buttonChip->setTextField(make<TextField>(LABEL_SIZE, LABEL_SIZE, "", "LeagueSpartanBold", LABEL_FONT_SIZE));
    board.addChild(_buttonChip);
    update();
}

void ChipStack::onDispose() {
    for (const Chip& chip : _chips) {
        chip.image->dispose();
    }
    _buttonChip->dispose();
    Owner::onDispose();
}

double ChipStack::total() const {
    double sum = 0;
    for (const Chip& chip : _chips) {
        sum += chip.value;
    }
    return sum;
}

void ChipStack::createChip(double value, ChipType type, const Texture& texture) {
    auto& image = _board.add<Image>(texture);
    image.setTouchable(false);
    // The size is read before the new chip is listed, so the first chip lies 3 below the base, the
    // second on it and the third 3 above.
    image.setPosition(raised(_base, static_cast<float>(_chips.size()) - 1));
    _chips.push_back({value, type, refTo(image)});
    // Adding the button again lifts it over the new chip. The alpha is restored because a sweep
    // fades the button to 0.
    _board.addChild(_buttonChip).setAlpha(1);
    update();
}

void ChipStack::fillChips(double amount, ChipType type) {
    for (const Denomination& chip : chipsFor(amount)) {
        createChip(chip.value, type, _library.getTexture("chips/" + std::string(chip.color)));
    }
}

void ChipStack::copyChips(const ChipStack& source) {
    // Loops over a copy, because the source may be this stack and `createChip` grows `_chips`
    // during the loop. Three chips copied onto themselves make six.
    for (const Chip& chip : std::vector(source._chips)) {
        createChip(chip.value, ChipType::Bet, chip.image->texture());
    }
}

void ChipStack::removeTopChip() {
    // The stack must not be empty: `back` and `pop_back` are undefined on an empty vector.
    _chips.back().image->dispose();
    _chips.pop_back();
    update();
}

void ChipStack::removeChips(ChipType type) {
    for (const Chip& chip : _chips) {
        if (chip.type == type) {
            chip.image->dispose();
        }
    }
    std::erase_if(_chips, [type](const Chip& chip) { return chip.type == type; });
    update();
}

void ChipStack::clearAllBets() {
    while (!_chips.empty()) {
        removeTopChip();
    }
}

void ChipStack::bringChipsToFront() {
    // Goes from the bottom up, so the chips keep their order among themselves, with the button
    // over them.
    for (const Chip& chip : _chips) {
        _board.addChild(chip.image);
    }
    _board.addChild(_buttonChip);
}

void ChipStack::update() {
    _buttonChip->setVisible(!_chips.empty());
    if (!_chips.empty()) {
        _buttonChip->setPosition(_chips.back().image->position());
        _buttonChip->setText(numberText(total()));
    }
}

void ChipStack::moveChips(Point to, double seconds, Callback onArrived) {
    fly(to, 1, seconds, std::move(onArrived));
}

void ChipStack::sweepChips(Point to, double seconds, Callback onGone) {
    fly(to, 0, seconds, std::move(onGone));
}

void ChipStack::fly(Point to, float alpha, double seconds, Callback onArrived) {
    playEffect(sounds::GENERAL);
    float below = 0;
    for (const Chip& chip : _chips) {
        tween(*chip.image, seconds).position(raised(to, below++)).alpha(alpha).ease(Ease::In);
    }
    // After the loop `below` equals the number of chips, so one less is the height of the top
    // chip. The callback hangs on the button, which exists even when the stack is empty, so it
    // does not depend on there being chips.
    tween(*_buttonChip, seconds).position(raised(to, below - 1)).alpha(alpha).ease(Ease::In).then(std::move(onArrived));
}

void ChipStack::blinkChips(double period, int repetitions) {
    auto bright = std::make_shared<ColorMatrixFilter>();
    bright->adjustBrightness(BLINK_BRIGHTNESS);
    delay(period, [this, bright] {
        for (const Chip& chip : _chips) {
            // Each run switches the filter over, so an even number of runs leaves the chips as
            // they were and an odd number leaves them bright.
            chip.image->setFilter(chip.image->filter() ? nullptr : bright);
        }
    }).repeat(repetitions);
}

}  // namespace pellamor::blackjack
