/*
 * Declares the find-the-king screen, which keeps the cards on the table and the odds of the
 * current round between the player's taps and the delayed steps.
 */
#pragma once

#include "games/blackjack/sidegames/SideGameScreen.h"
#include "games/blackjack/sidegames/SideGameWindows.h"

namespace pellamor::blackjack {

class BonusKingCard;

/// Find the bonus king: the player chooses how many cards hide it, and picks one.
class BlackjackFindTheBonusKingScreen : public SideGameScreen {
public:
    BlackjackFindTheBonusKingScreen() : SideGameScreen(SideGame::FindTheKing) {}

    void setup() override;

private:
    void startGame() override;
    void disableControls() override;

    void changeOdds();
    void layCards(const std::vector<float>& places);
    void removeCards();
    void onPick(BonusKingCard& card);
    void revealCards();
    void endGame();
    void onWonCollect();
    void onWonHalfCollect();

    // In the order they lie from left to right, and empty while the player chooses how many to
    // play.
    std::vector<Ref<BonusKingCard>> _cards;
    // Set by layCards to one less than the number of cards, and applied by onPick when the king is
    // found.
    double _multiplier = 1;
    TextField* _textFieldPays = nullptr;
    BaseButton* _buttonChangeOdds = nullptr;
    Ref<WindowFindTheBonusKing> _windowChoice;
    Ref<WindowFindTheBonusKingWon> _windowWon;
};

}  // namespace pellamor::blackjack
