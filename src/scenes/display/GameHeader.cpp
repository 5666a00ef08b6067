/*
 * Passes a game's amounts on to labels that `init()` finds in the scene, and shows or hides an
 * optional picture for the disabled state. The setters use the labels unchecked, so `init()` must
 * come first.
 */
#include "scenes/display/GameHeader.h"

#include "scenes/display/IncrementalLabel.h"
#include "scenes/display/WidgetHelpers.h"

namespace pellamor {

void GameHeader::init() {
    _balanceLabel = &child<IncrementalLabel>("balance_label");
    _wonLabel = &child<IncrementalLabel>("won_label");
    _totalBetLabel = &child<TextField>("total_bet_label");
    // Null in a scene without the picture.
    _disabledImage = findChild("disabled_image");
    enable();
}

void GameHeader::setBalance(int balance) {
    _balance = balance;
    _balanceLabel->setValue(balance);
}

void GameHeader::setWon(int won) {
    _won = won;
    _wonLabel->setValue(won);
}

void GameHeader::setTotalBet(int totalBet) {
    _totalBet = totalBet;
    _totalBetLabel->setText(std::to_string(totalBet));
}

void GameHeader::disable() {
    showIfPresent(_disabledImage, true);
}

void GameHeader::enable() {
    showIfPresent(_disabledImage, false);
}

}  // namespace pellamor
