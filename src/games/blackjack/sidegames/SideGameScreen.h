#pragma once

#include "games/blackjack/BoardScreen.h"
#include "games/blackjack/math/Gamble.h"

namespace pellamor::blackjack {

/// What the side games share: the round's winnings at play, and a menu that collects all or half of them.
class SideGameScreen : public BoardScreen {
public:
    void setup() override;
    /// Collects whatever is still at play.
    void leave() override;

    /// Starts a visit with the round's winnings.
    void show();
    void hide() { setVisible(false); }
    /// Called once in each visit, when its gamble is over.
    void setCloseScreenCallback(Callback callback) { _closeScreenCallback = std::move(callback); }

protected:
    explicit SideGameScreen(SideGame game) : _sideGame(game) {}

    virtual void startGame() = 0;
    /// Leaves nothing on the screen that takes a tap.
    virtual void disableControls() = 0;
    virtual void updateTexts();

    Gamble& gamble() { return _gamble.value(); }
    double bonusGamble() const;
    void enableMenu(bool enabled);
    void halfCollect();
    void fullCollect();
    /// Hands the history of the finished gamble to the game.
    void reportGamble();
    void close() { callIfSet(_closeScreenCallback); }

private:
    SideGame _sideGame;
    std::optional<Gamble> _gamble;  ///< from `show` until it is reported
    IncrementalLabel* _textFieldGamble = nullptr;
    BaseButton* _buttonCollect = nullptr;
    BaseButton* _buttonHalfCollect = nullptr;
    Callback _closeScreenCallback;
};

}  // namespace pellamor::blackjack
