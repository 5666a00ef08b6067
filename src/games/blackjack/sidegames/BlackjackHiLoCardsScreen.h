#pragma once

#include "games/blackjack/math/SideGameOdds.h"
#include "games/blackjack/sidegames/BonusHiLoCard.h"
#include "games/blackjack/sidegames/SideGameScreen.h"
#include "games/blackjack/sidegames/SideGameWindows.h"

namespace pellamor::blackjack {

/// Hi-lo: along twelve cards, the player guesses whether each is higher or lower than the one before.
class BlackjackHiLoCardsScreen : public SideGameScreen {
public:
    BlackjackHiLoCardsScreen() : SideGameScreen(SideGame::HiLo) {}

    void setup() override;
    /// A guess whose card has been turned counts, right or wrong.
    void leave() override;

private:
    void startGame() override;
    void disableControls() override;
    void updateTexts() override;

    const Card& currentCard() const { return _bonusHiLoCards.at(_currentCard).card(); }
    const Card& nextCard() const { return _bonusHiLoCards.at(_currentCard + 1).card(); }
    /// Waits for a guess, unless the current card is the last or one to pass over.
    void playCurrentCard();
    void skipCard();
    void turnNextCard();
    void onGuess(Guess guess);
    void applyGuess();
    void onGuessShown();
    void onSwap(BaseButton& button);
    void onWonCollect();

    std::vector<BonusHiLoCard> _bonusHiLoCards;
    int _currentCard = 0;
    std::optional<Guess> _pendingGuess;
    Sprite* _arrows = nullptr;
    BaseButton* _buttonHigher = nullptr;
    BaseButton* _buttonLower = nullptr;
    std::vector<BaseButton*> _swapButtons;  ///< one for the end of each row but the last
    TextField* _textFieldHigher = nullptr;
    TextField* _textFieldLower = nullptr;
    Ref<WindowHiLoWon> _windowWon;
};

}  // namespace pellamor::blackjack
