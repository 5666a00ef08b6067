/*
 * Takes the bets before a deal: the player selects a chip, puts it on spots, takes chips back,
 * clears them all or repeats the last round. The amount on the table is kept in the purse's stake,
 * which each handler changes along with the chips. checkBalance then works out in advance whether
 * one more selected chip can be paid for, and showStake refreshes the buttons and texts. open and
 * close frame the betting phase, and close remembers the bets for a repeat.
 */
#include "games/blackjack/table/Betting.h"

#include "core/sounds/SoundManager.h"
#include "games/blackjack/Assets.h"
#include "games/blackjack/BlackjackGame.h"
#include "scenes/display/Button.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor::blackjack {

Betting::Betting(Table& table, Sprite& buttonBar, ChipTextures textures, Callback onDeal)
    : _table(table), _textures(std::move(textures)), _buttonBet(buttonBar.child<BaseButton>("button-bet")),
      _buttonRepeatBet(buttonBar.child<BaseButton>("button-repeat-bet")),
      _buttonClearAllBets(buttonBar.child<BaseButton>("button-clar-all-bets")),
      _chipGlow(buttonBar.child("chip_glow")) {
    _buttonBet.on(Event::TRIGGERED, this, std::move(onDeal));
    _buttonRepeatBet.on(Event::TRIGGERED, this, &Betting::repeatBet);
    _buttonClearAllBets.on(Event::TRIGGERED, this, &Betting::clearAllBets);
    _chipGlow.setVisible(false);

    for (const Denomination& chip : DENOMINATIONS) {
        auto& button = buttonBar.child<BaseButton>("button-chip-" + std::string(chip.color));
        // The index is taken before the button is added, so the first gets 0. It must match the
        // order of DENOMINATIONS and of the textures, which are looked up by the same number.
        button.on(Event::TRIGGERED, this, [this, index = static_cast<int>(_chipButtons.size())] { selectChip(index); });
        _chipButtons.push_back(&button);
    }
    for (int spot = 0; spot < Table::SPOTS; ++spot) {
        // The scene numbers its spots the other way round: spot 0 has the highest number and the
        // last spot has 1.
        const std::string name = "button-bet-hand-" + std::to_string(Table::SPOTS - spot);
        auto& button = table.felt().mainElement.child<BaseButton>(name);
        button.setAlpha(0);
        button.on(Event::TRIGGERED, this, [this, spot] { placeChip(*_table.hands().at(spot)); });
        _spotButtons.push_back(&button);
    }
}

void Betting::open() {
    _isOpen = true;
    showControls(true);
    for (const Ref<Hand>& hand : _table.hands()) {
        hand->chips().buttonChip().on(Event::TRIGGERED, this, [this, spot = hand.get()] { takeChipBack(*spot); });
    }
    Purse& purse = _table.game().purse();
    // Must precede selectChip below, whose balance check would otherwise count the old stake.
    purse.stake = 0;
    _buttonRepeatBet.setEnabled(purse.lastStake > 0 && _table.game().credits() >= purse.lastStake);
    _table.showInfo("blackjack_message_place_bets");
    showStake();
    // Nothing is selected until the player first chooses a chip; later rounds start with the last
    // choice.
    if (_lastButtonChipSelected) {
        selectChip(*_lastButtonChipSelected);
    }
}

void Betting::close() {
    _isOpen = false;
    showControls(false);
    _chipGlow.setVisible(false);
    // Stored in the order of the hands and read back by spot number, so this needs one hand for
    // each spot.
    std::ranges::transform(_table.hands(), _lastBets.begin(), &Hand::totalBet);
}

void Betting::showControls(bool visible) {
    for (const auto& group : {_chipButtons, _spotButtons, {&_buttonBet, &_buttonRepeatBet, &_buttonClearAllBets}}) {
        for (BaseButton* button : group) {
            button->setVisible(visible);
        }
    }
}

void Betting::selectChip(int index) {
    _lastButtonChipSelected = index;
    _chipGlow.setPosition(_chipButtons[index]->position());
    _chipGlow.setVisible(true);
    // A larger or smaller chip changes whether the next bet can be paid for.
    checkBalance();
}

double Betting::betValue() const {
    return DENOMINATIONS.at(_lastButtonChipSelected.value()).value;
}

void Betting::placeChip(Hand& hand) {
    if (!_isOpen || !_betsEnabled) {
        playEffect(sounds::LOSE);
        return;
    }
    playEffect(sounds::BET_UP);
    const Texture texture = _table.felt().library.getTexture(_textures.at(_lastButtonChipSelected.value()));
    hand.chips().createChip(betValue(), ChipType::Bet, texture);

    // The first chip takes the last round's amounts out of the header.
    Purse& purse = _table.game().purse();
    purse.lastStake = 0;
    purse.winning = 0;
    purse.stake += betValue();
    checkBalance();
    _table.showInfo("blackjack_message_bet_added", {betValue(), hand.name()});
    showStake();
}

void Betting::takeChipBack(Hand& hand) {
    if (!_isOpen || hand.chips().chips().empty()) {
        return;
    }
    playEffect(sounds::BET_DOWN);
    // Read before the chip is removed, because the stake and the message still need it.
    const double value = hand.chips().chips().back().value;
    hand.chips().removeTopChip();
    _table.game().purse().stake -= value;
    checkBalance();
    _table.showInfo("blackjack_message_bet_removed", {value, hand.name()});
    showStake();
}

void Betting::clearAllBets() {
    for (const Ref<Hand>& hand : _table.hands()) {
        hand->chips().clearAllBets();
    }
    _table.game().purse().stake = 0;
    _chipGlow.setVisible(false);
    showStake();
}

void Betting::repeatBet() {
    Purse& purse = _table.game().purse();
    purse.stake = 0;
    purse.lastStake = 0;
    purse.winning = 0;
    for (int spot = 0; spot < Table::SPOTS; ++spot) {
        // Each spot is emptied before it is filled, so repeating over chips already placed
        // replaces them, and the stake is added up afresh to match.
        ChipStack& chips = _table.hands().at(spot)->chips();
        chips.clearAllBets();
        chips.fillChips(_lastBets[spot], ChipType::Bet);
        purse.stake += _lastBets[spot];
    }
    checkBalance();
    _table.showInfo("blackjack_message_repeated_bet");
    showStake();
}

void Betting::checkBalance() {
    // The whole stake is compared with the credits. With 100 credits and 90 staked, a chip of 10
    // still fits exactly, while one of 25 would make 115 and is refused.
    _betsEnabled = _table.game().purse().stake + betValue() <= _table.game().credits();
}

void Betting::showStake() {
    const bool hasBets = _table.game().purse().stake > 0;
    _buttonBet.setEnabled(hasBets);
    _buttonClearAllBets.setEnabled(hasBets);
    _table.updateTexts();
}

}  // namespace pellamor::blackjack
