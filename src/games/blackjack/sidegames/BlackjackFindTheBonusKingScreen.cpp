/*
 * Runs rounds of picking one card from two, three or five, with the gamble multiplied when it is
 * the bonus king. A round goes from changeOdds, which clears the table and asks for the number of
 * cards, through layCards and onPick to revealCards and endGame, the last two after delays. A win
 * opens a window that leads to another round or to collecting, and a loss reports the gamble and
 * closes the screen. _cards and _multiplier carry the round from one step to the next.
 */
#include "games/blackjack/sidegames/BlackjackFindTheBonusKingScreen.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "games/blackjack/Assets.h"
#include "games/blackjack/BlackjackGame.h"
#include "games/blackjack/math/SideGameOdds.h"
#include "games/blackjack/sidegames/BonusKingCard.h"
#include "platform/text/TextField.h"

namespace pellamor::blackjack {
namespace {

using Screen = BlackjackFindTheBonusKingScreen;

const std::vector<float> TWO_PLACES{250, 450};
const std::vector<float> THREE_PLACES{175, 325, 475};
const std::vector<float> FIVE_PLACES{25, 175, 325, 475, 625};
constexpr float CARDS_TOP = 200;

constexpr double REVEAL_SECONDS = 1;
constexpr double CLEAR_SECONDS = 1;
constexpr double CLOSE_SECONDS = 0.5;

std::string oddsText(double multiplier) {
    // A multiplier of 1, from two cards, reads as evens; three cards give 2 and so a text ending
    // in "/1".
    return multiplier == 1 ? LocalizationProvider::getLocalizedString("blackjack_evens")
                           : numberText(multiplier) + "/1";
}

}  // namespace

void BlackjackFindTheBonusKingScreen::setup() {
    SideGameScreen::setup();
    _textFieldPays = &_mainElement->child<TextField>("textfield-pays");
    _buttonChangeOdds = &_mainElement->child<BaseButton>("button-change-odds");
    _buttonChangeOdds->on(Event::TRIGGERED, this, &Screen::changeOdds);
    _windowChoice = make<WindowFindTheBonusKing>(
        _mainElement->child<Sprite>("window-find-bonus-king"), guard([this] { layCards(TWO_PLACES); }),
        guard([this] { layCards(THREE_PLACES); }), guard([this] { layCards(FIVE_PLACES); }));
    _windowWon = make<WindowFindTheBonusKingWon>(_mainElement->child<Sprite>("window-find-bonus-king-won"),
                                                 guard(&Screen::startGame), guard(&Screen::onWonCollect),
                                                 guard(&Screen::onWonHalfCollect));
}

// Begins a visit, and also serves as the won window's answer for playing on, so it has to hide
// that window and clear the amount won.
void BlackjackFindTheBonusKingScreen::startGame() {
    _windowWon->hide();
    _gameReference->purse().winning = 0;
    updateTexts();
    enableMenu(true);
    _buttonChangeOdds->setEnabled(true);
    changeOdds();
}

void BlackjackFindTheBonusKingScreen::disableControls() {
    enableMenu(false);
    _buttonChangeOdds->setEnabled(false);
    _windowChoice->hide();
    for (const Ref<BonusKingCard>& card : _cards) {
        card->setEnabled(false);
    }
}

// Also handles the odds button, so cards may already be lying on the table. They have to go before
// layCards runs again.
void BlackjackFindTheBonusKingScreen::changeOdds() {
    removeCards();
    _gameReference->createDeck(false, 1);
    _windowChoice->show();
}

void BlackjackFindTheBonusKingScreen::layCards(const std::vector<float>& places) {
    _windowChoice->hide();
    const int count = static_cast<int>(places.size());
    _multiplier = kingMultiplier(count);
    _textFieldPays->setText(oddsText(_multiplier));
    // Name and position both follow from the current size of _cards: with three cards the first
    // becomes king-card-1 at 175 and the last king-card-3 at 475. This counts on _cards being
    // empty at the start.
    for (const Card& dealt : _gameReference->getFindTheBonusKingCards(count)) {
        auto& card = _mainElement->add<BonusKingCard>(dealt, *_libraryLoader);
        card.setName("king-card-" + std::to_string(_cards.size() + 1));
        card.setPosition({places[_cards.size()], CARDS_TOP});
        card.on(Event::TRIGGERED, this, [this, &card] { onPick(card); });
        _cards.push_back(refTo(card));
    }
}

void BlackjackFindTheBonusKingScreen::removeCards() {
    // The exchange empties _cards before the first card is disposed of, so the member does not
    // hold disposed cards even for the length of the loop.
    for (const Ref<BonusKingCard>& card : std::exchange(_cards, {})) {
        card->dispose();
    }
}

void BlackjackFindTheBonusKingScreen::onPick(BonusKingCard& card) {
    // Comes first, so that no second card can be picked while the result is being shown.
    disableControls();
    card.flip();
    if (card.isBonus()) {
        playEffect(sounds::PRIZE);
        // The gamble changes at once, not after the reveal, so leaving during the delays still
        // finds the right amount at play.
        gamble().win(_multiplier);
        // For the header only: whatever follows clears it again.
        _gameReference->purse().winning = bonusGamble();
    } else {
        playEffect(sounds::LOSE);
        gamble().lose();
    }
    updateTexts();
    delay(REVEAL_SECONDS, &Screen::revealCards);
}

void BlackjackFindTheBonusKingScreen::revealCards() {
    for (const Ref<BonusKingCard>& card : _cards) {
        // The picked card already shows its face, and another flip would turn it back over.
        if (!card->flipped()) {
            card->flip();
        }
    }
    delay(CLEAR_SECONDS, &Screen::endGame);
}

void BlackjackFindTheBonusKingScreen::endGame() {
    removeCards();
    if (gamble().isOver()) {
        // Reporting discards the gamble, so the delayed step may do no more than close the screen.
        reportGamble();
        delay(CLOSE_SECONDS, [this] { close(); });
    } else {
        _windowWon->show(bonusGamble(), canHalve(bonusGamble()));
    }
}

void BlackjackFindTheBonusKingScreen::onWonCollect() {
    _windowWon->hide();
    fullCollect();
}

void BlackjackFindTheBonusKingScreen::onWonHalfCollect() {
    // Collects while the gamble is still running, then startGame hides the window and plays on
    // with the half that was kept.
    halfCollect();
    startGame();
}

}  // namespace pellamor::blackjack
