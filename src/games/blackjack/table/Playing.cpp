/*
 * Walks through the player's hands by index: a hand gets the turn, is judged, and then either
 * leads on to another hand or enables the buttons and waits. A hit leads back to the judgement.
 * Hands that are paid or bust leave the table, so the next one is found at the same index; the
 * others stay for the showdown. When the index reaches the hand count, the dealer has become the
 * current hand and the stage ends.
 */
#include "games/blackjack/table/Playing.h"

#include "core/sounds/SoundManager.h"
#include "games/blackjack/Assets.h"
#include "games/blackjack/BlackjackGame.h"
#include "games/blackjack/table/Timings.h"
#include "scenes/display/BaseButton.h"

namespace pellamor::blackjack {
namespace {

std::string_view questionKey(bool maySplit, bool mayDouble) {
    if (maySplit) {
        return mayDouble ? "blackjack_message_hit_stand_split_ddown" : "blackjack_message_hit_stand_split";
    }
    return mayDouble ? "blackjack_message_hit_stand_ddown" : "blackjack_message_hit_stand";
}

}  // namespace

Playing::Playing(Table& table, Sprite& buttonBar, Callback onDone)
    : _table(table), _onDone(std::move(onDone)), _buttonHit(buttonBar.child<BaseButton>("button-hit")),
      _buttonStand(buttonBar.child<BaseButton>("button-stand")),
      _buttonDoubleDown(buttonBar.child<BaseButton>("button-double-down")),
      _buttonSplit(buttonBar.child<BaseButton>("button-split")) {
    // Every decision disables the buttons before it is carried out.
    for (BaseButton* button : _buttons) {
        button->on(Event::TRIGGERED, this, &Playing::disableButtons);
    }
    _buttonHit.on(Event::TRIGGERED, this, &Playing::hit);
    _buttonStand.on(Event::TRIGGERED, this, &Playing::playNextHand);
    _buttonDoubleDown.on(Event::TRIGGERED, this, &Playing::doubleDown);
    _buttonSplit.on(Event::TRIGGERED, this, &Playing::split);
    // Nothing is awaited until `checkHitButtons` runs for a hand.
    disableButtons();
}

void Playing::showButtons(bool visible) {
    for (BaseButton* button : _buttons) {
        button->setVisible(visible);
    }
}

void Playing::disableButtons() {
    for (BaseButton* button : _buttons) {
        button->setEnabled(false);
    }
}

void Playing::playHand(int index) {
    // The turn is given even past the last hand: the dealer then becomes the current hand, as the
    // showdown requires.
    _table.giveTurnTo(index);
    if (index < _table.handCount()) {
        checkPlayerHand();
    } else {
        _onDone();
    }
}

void Playing::checkPlayerHand() {
    switch (standingOf(_table.currentHand().holding(), _table.upCard())) {
    // `payNatural` retires the hand before its callback, so play goes on at the same index.
    case Standing::NaturalPaid:
        _table.payNatural([this] { playHandInItsPlace(); });
        break;
    // The fallthroughs add up: a double bonus is announced, then shares the prize sound with split
    // aces and the pause with a twenty-one. None of the three is paid here; the hand stays on the
    // table for the showdown.
    case Standing::DoubleBonus:
        _table.game().features().wonDoubleBonusKing = true;
        _table.announce("${blackjack_card_message_double_bonus}");
        [[fallthrough]];
    case Standing::SplitAces:
        playEffect(sounds::PRIZE);
        [[fallthrough]];
    case Standing::TwentyOne:
        delay(TIME_WAIT_AFTER_PLAYER_BLACKJACK, &Playing::playNextHand);
        break;
    case Standing::Bust:
        bust();
        break;
    case Standing::Undecided:
        checkHitButtons();
        break;
    }
}

void Playing::bust() {
    playEffect(sounds::LOSE);
    _table.announce("${blackjack_card_message_bust}");
    _table.currentHand().moveChipsToDealer([this] {
        delay(TIME_WAIT_AFTER_PLAYER_BUST, [this] {
            // Retired only after the pause, so that the bust message can be read. The next hand,
            // or the dealer, then has this index.
            _table.retireCurrentHand();
            playHandInItsPlace();
        });
    });
}

void Playing::checkHitButtons() {
    const Holding hand = _table.currentHand().holding();
    _buttonHit.setEnabled(true);
    _buttonStand.setEnabled(true);
    _buttonSplit.setEnabled(canSplit(hand, _table.game().credits()));
    _buttonDoubleDown.setEnabled(canDouble(hand, _table.game().credits()));
    // The question is built from the button states just set, so text and buttons agree.
    _table.showInfo(questionKey(_buttonSplit.enabled(), _buttonDoubleDown.enabled()));
}

void Playing::hit() {
    // The buttons stay disabled while the card is dealt; `checkPlayerHand` enables them again if
    // the hand is still undecided.
    _table.dealTo(_table.currentHand(), [this] { checkPlayerHand(); });
}

void Playing::doubleDown() {
    Hand& hand = _table.currentHand();
    // The bet has to be read before `doubleChips`, since the further stake equals the original
    // bet.
    _table.raiseStake(hand.totalBet());
    hand.doubleChips();
    _table.dealTo(hand, [this, &hand] {
        // A doubled hand gets just one card. With 18 the turn passes on at once; with 21 or more,
        // `checkPlayerHand` celebrates or retires the hand.
        delay(TIME_WAIT_AFTER_DOUBLE_DOWN,
              hand.totalScore() >= BLACKJACK ? &Playing::checkPlayerHand : &Playing::playNextHand);
    });
}

void Playing::split() {
    const int first = _table.currentIndex();
    // The new hand is inserted at `first` and the old pair moves to `first + 1`. Splitting hand 1
    // deals a card to hand 1, then one to hand 2, and play resumes at hand 1.
    _table.splitCurrentHand();
    _table.giveTurnTo(first);
    _table.raiseStake(_table.currentHand().totalBet());
    delay(TIME_WAIT_AFTER_SPLIT, [this, first] {
        dealToSplitHand(first, [this, first] { dealToSplitHand(first + 1, [this, first] { playHand(first); }); });
    });
}

void Playing::dealToSplitHand(int index, Callback then) {
    _table.giveTurnTo(index);
    _table.dealTo(_table.currentHand(), [this, then = std::move(then)] { delay(TIME_WAIT_TO_GET_CARD_SPLIT, then); });
}

}  // namespace pellamor::blackjack
