/*
 * Plays hi-lo along three rows of four cards, dealt face down and turned one by one.
 * playCurrentCard is the hub: it ends the game at the last card, passes over aces and twos after a
 * delay, or opens the controls for a guess. A guess turns the next card at once but touches the
 * gamble a second later, in onGuessShown, and _pendingGuess holds it until then. _currentCard
 * moves on after the guess has been judged, because judging compares the current place with the
 * next.
 */
#include "games/blackjack/sidegames/BlackjackHiLoCardsScreen.h"

#include "core/sounds/SoundManager.h"
#include "games/blackjack/Assets.h"
#include "games/blackjack/BlackjackGame.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "scenes/display/BaseButton.h"
#include "scenes/loaders/LibraryLoader.h"

#include <fmt/format.h>

namespace pellamor::blackjack {
namespace {

constexpr int ROWS = 3;
constexpr int ROW_LENGTH = 4;
constexpr int LAST_CARD = ROWS * ROW_LENGTH - 1;
constexpr double WAIT_SECONDS = 1;
constexpr Point ARROW_OFFSET{95, 10};

bool endsRow(int place) {
    // True for places 3, 7 and 11, as counting starts at 0.
    return (place + 1) % ROW_LENGTH == 0;
}

std::string_view soundOf(GuessResult result) {
    if (result == GuessResult::Tie) {
        return sounds::TIE;
    }
    return result == GuessResult::Right ? sounds::PRIZE : sounds::LOSE;
}

}  // namespace

void BlackjackHiLoCardsScreen::setup() {
    SideGameScreen::setup();
    _textFieldHigher = &_mainElement->child<TextField>("textfield-higher-multi");
    _textFieldLower = &_mainElement->child<TextField>("textfield-lower-multi");
    _buttonHigher = &_mainElement->child<BaseButton>("button-higher");
    _buttonLower = &_mainElement->child<BaseButton>("button-lower");
    _buttonHigher->on(Event::TRIGGERED, this, [this] { onGuess(Guess::Higher); });
    _buttonLower->on(Event::TRIGGERED, this, [this] { onGuess(Guess::Lower); });

    // Gives two buttons for three rows, since the last row ends the game and offers no swap. The
    // button for row 1 lands at index 0.
    for (int row = 1; row < ROWS; ++row) {
        auto& button = _mainElement->child<BaseButton>("button-swap-card-" + std::to_string(row));
        button.on(Event::TRIGGERED, this, [this, &button] { onSwap(button); });
        _swapButtons.push_back(&button);
    }
    for (int place = 0; place <= LAST_CARD; ++place) {
        auto& image = _mainElement->child<Image>("hi-low-card-" + std::to_string(place + 1));
        _bonusHiLoCards.emplace_back(image, *_libraryLoader);
    }
    _arrows = &_mainElement->add<Sprite>();
    _windowWon = make<WindowHiLoWon>(_mainElement->child<Sprite>("window-hi-lo-won"),
                                     guard(&BlackjackHiLoCardsScreen::onWonCollect));
}

void BlackjackHiLoCardsScreen::leave() {
    // The player has already seen the card, so the guess is applied before the base class collects
    // what is at play.
    if (_pendingGuess) {
        applyGuess();
    }
    SideGameScreen::leave();
}

void BlackjackHiLoCardsScreen::startGame() {
    for (BonusHiLoCard& place : _bonusHiLoCards) {
        // Places left face up by an earlier visit are turned back before they get their new cards,
        // so that all start face down.
        if (place.flipped()) {
            place.flip();
        }
        place.setCard(_gameReference->getHiLoCard());
    }
    _arrows->disposeChildren();
    _currentCard = 0;
    _bonusHiLoCards.front().flip();
    playEffect(sounds::CARD);
    if (isSkipped(currentCard())) {
        playEffect(sounds::PRIZE);
    }
    playCurrentCard();
}

void BlackjackHiLoCardsScreen::disableControls() {
    enableMenu(false);
    _buttonHigher->setEnabled(false);
    _buttonLower->setEnabled(false);
    for (BaseButton* button : _swapButtons) {
        button->setEnabled(false);
    }
}

void BlackjackHiLoCardsScreen::updateTexts() {
    SideGameScreen::updateTexts();
    // The multipliers belong to the current card, so a 5 shows x1.33 for higher and x4.00 for
    // lower.
    _textFieldHigher->setText(fmt::format("x{:.2f}", hiLoMultiplier(Guess::Higher, currentCard())));
    _textFieldLower->setText(fmt::format("x{:.2f}", hiLoMultiplier(Guess::Lower, currentCard())));
}

void BlackjackHiLoCardsScreen::playCurrentCard() {
    // Everything is switched off first, and the branches below switch on just what the current
    // card allows.
    disableControls();
    updateTexts();
    // Has to be tested first: the last card has no next one to turn, even when it is an ace or a
    // two.
    if (_currentCard == LAST_CARD) {
        delay(WAIT_SECONDS, [this] { _windowWon->show(bonusGamble()); });
    } else if (isSkipped(currentCard())) {
        delay(WAIT_SECONDS, &BlackjackHiLoCardsScreen::skipCard);
    } else {
        enableMenu(true);
        _buttonHigher->setEnabled(true);
        _buttonLower->setEnabled(true);
        if (endsRow(_currentCard)) {
            // Place 3 gives index 0 and place 7 gives index 1. Place 11 would give 2, past the
            // end, but it has been dealt with above.
            _swapButtons.at(_currentCard / ROW_LENGTH)->setEnabled(true);
        }
    }
}

void BlackjackHiLoCardsScreen::skipCard() {
    // The gamble is left as it is. The card is turned before _currentCard moves on, because
    // turnNextCard works from the place before it.
    turnNextCard();
    ++_currentCard;
    updateTexts();
    if (isSkipped(currentCard())) {
        playEffect(sounds::PRIZE);
    }
    delay(WAIT_SECONDS, &BlackjackHiLoCardsScreen::playCurrentCard);
}

void BlackjackHiLoCardsScreen::turnNextCard() {
    // An arrow points along the row, so the step from the end of one row to the start of the next
    // gets none.
    if (!endsRow(_currentCard)) {
        auto& arrow = _arrows->add<Image>(_libraryLoader->getTexture("bonus/arrow"));
        arrow.setPosition(_bonusHiLoCards.at(_currentCard).image().position() + ARROW_OFFSET);
    }
    _bonusHiLoCards.at(_currentCard + 1).flip();
    playEffect(sounds::CARD);
}

void BlackjackHiLoCardsScreen::onGuess(Guess guess) {
    disableControls();
    _pendingGuess = guess;
    turnNextCard();
    // Judged here for the sound alone; applyGuess judges the same two cards again for the gamble.
    playEffect(soundOf(judgeGuess(guess, currentCard(), nextCard())));
    delay(WAIT_SECONDS, &BlackjackHiLoCardsScreen::onGuessShown);
}

void BlackjackHiLoCardsScreen::applyGuess() {
    // Taking the guess out as it is read keeps leave from applying it a second time. With no guess
    // pending, value() throws.
    const Guess guess = std::exchange(_pendingGuess, std::nullopt).value();
    switch (judgeGuess(guess, currentCard(), nextCard())) {
    case GuessResult::Right:
        gamble().win(hiLoMultiplier(guess, currentCard()));
        break;
    case GuessResult::Tie:
        gamble().tie();
        break;
    case GuessResult::Wrong:
        gamble().lose();
        break;
    }
}

void BlackjackHiLoCardsScreen::onGuessShown() {
    applyGuess();
    if (gamble().isOver()) {
        updateTexts();
        reportGamble();
        delay(WAIT_SECONDS, [this] { close(); });
    } else {
        ++_currentCard;
        playCurrentCard();
    }
}

void BlackjackHiLoCardsScreen::onSwap(BaseButton& button) {
    _bonusHiLoCards.at(_currentCard).setCard(_gameReference->getHiLoCard());
    playCurrentCard();
    // playCurrentCard has just enabled this button again if the new card can be guessed from, so
    // it is disabled afterwards to allow one swap at each row's end.
    button.setEnabled(false);
}

void BlackjackHiLoCardsScreen::onWonCollect() {
    _windowWon->hide();
    fullCollect();
}

}  // namespace pellamor::blackjack
