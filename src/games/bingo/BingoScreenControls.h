#pragma once

#include "core/baselib/GameView.h"
#include "core/events/GameEvent.h"
#include "games/bingo/components/ButtonBar.h"

namespace pellamor {
class AppBingoButtonBar;
class GameHeader;
}  // namespace pellamor

namespace pellamor::bingo {

class BasicExtraball;
class Card;

/// The half of a bingo main screen that the player works: the two bars, the cards' switches and the extra-ball panel.
/// It turns their presses into game events, and enables them as the round allows.
class BingoScreenControls : public baselib::GameView {
public:
    using GameEventCallback = std::function<void(const GameEvent&)>;

    /// Runs once the scene's children are there. An override calls this first.
    virtual void init();
    void setButtonbarCallback(GameEventCallback callback) { _gameEventCallback = std::move(callback); }
    void setGameId(int id) { _gameId = id; }
    /// The lobby's bar takes the place of the scene's, and plays at turbo speed.
    virtual void bindAppButtonBar(AppBingoButtonBar& bar);
    ButtonBar& getButtonBar() const { return *_buttonBar; }

    /// Whether the player can pay for a round or, while one is on offer, for an extra ball.
    void refreshStatus(bool canPlay);
    void setBalance(int balance);
    void setFreepins(int count);
    void setOutOfMoney() {}

    void setCardEnabled(int index, bool enabled);
    bool isAnimatingCards() const;
    void resetCards();
    void enableMainScreenButtons(bool enable);
    void onExitHelpScreen() { enableMainScreenButtons(true); }
    /// The handler of the cards' switches; it goes by the button's name.
    void onButtonTriggered(Event& event);

    /// Also ends the scene's auto-play.
    void disableKeyboard();
    void enableKeyboard();

    void startExtraBallGame();
    /// Also frees the panel for the next purchase.
    void setExtraBallPrice(int price);
    void cancelExtraBall(int /*balance*/) { send(GameEvent::CANCEL_EXTRABALL); }

protected:
    /// The callbacks that `init` gives the scene's bar.
    ButtonBar::Callbacks buttonBarCallbacks();
    void playHandler(bool turbo);
    void betHandler(int increment);
    void cardsHandler(int increment);
    void changeCardsHandler() { send(GameEvent::CHANGE_CARDS); }
    void helpHandler() { send(GameEvent::HELP); }
    void send(EventType type) const;

    /// A draw begins: the bars and the switches are disabled and nothing is won yet.
    void lockControls();
    /// The round is over.
    void releaseControls();
    /// On the header and on the lobby's bar.
    void showWon(int coins);

    ButtonBar* _buttonBar = nullptr;
    Ref<AppBingoButtonBar> _appButtonBar;  ///< null where the lobby has none
    GameHeader* _gameHeader = nullptr;
    BasicExtraball* _extraBall = nullptr;
    std::vector<Card*> _cards;

    int _gameId = 0;
    bool _isAnimatingBalls = false;  ///< from the start of a round to its end
    bool _isExtraBallGame = false;
    bool _finishedWithExtraBall = false;
    bool _isTurbo = false;

private:
    void bindCards();
    void pressCardSwitch(Card& card, EventType type);

    GameEventCallback _gameEventCallback;
};

}  // namespace pellamor::bingo
