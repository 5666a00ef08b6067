/*
 * Draws a bingo card as a grid of number images, each with a label for an almost-won prize, and
 * keeps its numbers, markers and winnings. Cells, `_numbers` and the bits of the pre-daub mask
 * share one index, the position, which counts along the rows from 0. A marker is shown by swapping
 * the image's texture, and a touch on a cell is reported through the daub callback. `init` must
 * come first, as the other methods work on the cells it builds.
 */
#include "games/bingo/components/Card.h"

#include "core/utils/Coins.h"
#include "core/utils/Ranges.h"
#include "games/bingo/components/CardAlmostNumber.h"
#include "games/bingo/components/PrizeAnimation.h"
#include "platform/display/Children.h"
#include "platform/display/Image.h"
#include "platform/display/ParticleSystem.h"
#include "platform/input/TouchEvent.h"
#include "platform/text/TextField.h"
#include "scenes/display/Button.h"
#include "scenes/loaders/LibraryLoader.h"

#include <fmt/format.h>

namespace pellamor::bingo {
namespace {

constexpr double NUMBER_PARTICLE_SECONDS = 0.5;

std::string textureName(Card::Marker marker, int number) {
    return fmt::format("card_number_{}_{}", marker, number);
}

Point truncated(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

}  // namespace

void Card::init() {
    _numbersHolder = &child<Sprite>("numbers");
    _wonLabel = &child<TextField>("won_label");
    _cardParticle = findChild<ParticleSystem>("card_particle");
    _numberParticle = findChild<ParticleSystem>("number_triggered_particle");
    _prizeAnimations = childrenOf<PrizeAnimation>(child<Sprite>("prize_animations"));
    // The shutter gets two callbacks: one to show or hide the numbers, the other to announce that
    // its animation is complete.
    _shutter = make<CardShutter>(*this, guard(&Card::showNumbers), guard([this] { dispatch(ANIMATION_COMPLETE); }));
    for (int position = 0; position < _grid.rows * _grid.cols; ++position) {
        addCell(position);
    }
}

void Card::addCell(int position) {
    // With five columns, position 7 is row 1, column 2.
    const int row = position / _grid.cols;
    const Point origin = cellOrigin({static_cast<float>(position % _grid.cols), static_cast<float>(row)});
    // Until `setCardNumbers` is called, each cell holds its position plus one, so that it has a
    // texture to show.
    _numbers.push_back(position + 1);

    auto& image = _numbersHolder->add<Image>(_library->getTexture(textureName(NO_MARKER, _numbers.back())));
    image.setName("cell_" + std::to_string(position));
    image.setPosition(origin);
    // Cells ignore touches until `setCellsTouchable` turns them on.
    image.setTouchable(false);
    image.on(TouchEvent::TOUCH, this, [this, &image](const TouchEvent& event) {
        if (event.phase() == TouchPhase::Began) {
            dispatchDaubInfo(image);
        }
    });

    auto& label = _numbersHolder->add<CardAlmostNumber>(*_library);
    label.setPosition(origin);
    label.setTouchable(false);
    label.setVisible(false);
    _cells.push_back({&image, &label});
}

Point Card::cellOrigin(Point columnAndRow) const {
    return _grid.absoluteOffset + Point{columnAndRow.x * (CELL_SIZE.width + _grid.relativeOffset.x),
                                        columnAndRow.y * (CELL_SIZE.height + _grid.relativeOffset.y)};
}

void Card::setCardNumbers(std::vector<int> numbers) {
    // There must be a number for every cell, since `showMarker` reads them with `at`, which throws
    // beyond the end. Redrawing also clears all markers.
    _numbers = std::move(numbers);
    for (int position = 0; position < cellCount(); ++position) {
        showMarker(position, NO_MARKER);
    }
}

int Card::getNumberDaubPosition(int ball) const {
    return indexOf(_numbers, ball);
}

std::optional<Point> Card::getNumberGlobalPosition(int number) const {
    const int position = getNumberDaubPosition(number);
    // A number that is not on this card has no position, and the caller gets an empty result.
    if (position < 0) {
        return std::nullopt;
    }
    return _numbersHolder->localToGlobal(truncated(_cells.at(position).image->bounds().center()));
}

void Card::drawMarkerAt(int position, Marker marker, const std::string& almostValue) {
    showMarker(position, marker);
    if (marker == MARKER_ALMOST) {
        CardAlmostNumber& label = *_cells[position].label;
        // An empty value leaves the label's earlier text in place.
        if (!almostValue.empty()) {
            label.setNumber(almostValue);
        }
        label.setVisible(true);
    }
}

void Card::showMarker(int position, Marker marker) {
    _cells.at(position).image->setTexture(_library->getTexture(textureName(marker, _numbers.at(position))));
}

void Card::resetBatch() {
    // Redrawing from the stored mask wipes the round's other markers but keeps the pre-daubed
    // ones.
    preDaub(_preDaubMarking);
    for (const Cell& cell : _cells) {
        cell.label->setVisible(false);
    }
}

void Card::preDaub(int marking) {
    _preDaubMarking = marking;
    for (int position = 0; position < cellCount(); ++position) {
        // Bit n stands for position n: a marking of 5, binary 101, marks positions 0 and 2.
        showMarker(position, (marking >> position & 1) != 0 ? MARKER_PREDAUB : NO_MARKER);
    }
}

void Card::showNumbers(bool visible) {
    for (const Cell& cell : _cells) {
        cell.image->setVisible(visible);
    }
    if (visible) {
        // Numbers that come back into view start afresh, with the almost labels hidden and only
        // pre-daub markers.
        resetBatch();
    }
}

void Card::setWon(int won) {
    _won = won;
    _wonLabel->setText(std::to_string(won));
}

void Card::addWon(int won) {
    setWon(addCoins(_won, won));
}

void Card::playParticle(Point markerPosition, double timer, bool playCardParticles) {
    if (_numberParticle) {
        const Point halfCell{CELL_SIZE.width / 2, CELL_SIZE.height / 2};
        // `markerPosition` is a column and row, not pixels; half a cell is added to reach the
        // middle.
        _numberParticle->setPosition(truncated(cellOrigin(markerPosition) + halfCell));
        _numberParticle->start(NUMBER_PARTICLE_SECONDS);
    }
    if (_cardParticle && playCardParticles) {
        _cardParticle->start(timer);
    }
}

void Card::playPrizeAnimation(int bitmask) {
    // Animations are found by name, the pattern as 15 binary digits: 5 looks for
    // "000000000000101". Without a match nothing changes.
    const auto named = std::ranges::find(_prizeAnimations, fmt::format("{:015b}", bitmask), &PrizeAnimation::name);
    if (named == _prizeAnimations.end()) {
        return;
    }
    for (PrizeAnimation* other : _prizeAnimations) {
        // A lit prize whose cells all lie within the new one is put out: 3 gives way to 7, as 3 &
        // 7 is 3, while 9 stays lit, as 9 & 7 is 1.
        if (other->isLit && other->bitmask != bitmask && (other->bitmask & bitmask) == other->bitmask) {
            other->reset();
        }
    }
    (*named)->setVisible(true);
    (*named)->playOnce();
}

void Card::resetPrizesLit() {
    for (PrizeAnimation* animation : _prizeAnimations) {
        animation->reset();
        animation->setVisible(false);
    }
}

void Card::addOnOffBtnListener(Owner& owner, const std::function<void(Event&)>& listener) {
    turnOnBtn().on(Event::TRIGGERED, &owner, listener);
    turnOffBtn().on(Event::TRIGGERED, &owner, listener);
}

void Card::setCellsTouchable(bool touchable) {
    for (const Cell& cell : _cells) {
        cell.image->setTouchable(touchable);
    }
}

void Card::disableDaub(int position) {
    _cells.at(position).image->setTouchable(false);
}

void Card::dispatchDaubInfo(const Image& clickedImage) {
    // The position is found by the image's address, so the image has to be one of this card's
    // cells.
    const auto position = static_cast<int>(std::ranges::find(_cells, &clickedImage, &Cell::image) - _cells.begin());
    // The coordinates are scaled and shifted by the card's own: an image at x 40 on a card at 100
    // with scale 0.5 reports 120.
    callIfSet(_daubNumberCallback, DaubInfo{.card = _id,
                                            .position = position,
                                            .value = _numbers.at(position),
                                            .col = position % _grid.cols,
                                            .row = position / _grid.cols,
                                            .x = static_cast<int>(clickedImage.x() * scaleX() + x()),
                                            .y = static_cast<int>(clickedImage.y() * scaleY() + y())});
}

void Card::onDispose() {
    // The shutter exists only once `init` has run.
    if (_shutter) {
        _shutter->dispose();
    }
    Sprite::onDispose();
}

}  // namespace pellamor::bingo
