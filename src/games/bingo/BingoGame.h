#pragma once

#include "frame/game/Game.h"
#include "games/bingo/math/IBingoMath.h"
#include "services/logger/RoundHistory.h"

namespace pellamor {
class SceneSwitcher;
class AppBingoButtonBar;
class GameEvent;
class HelpScreen;
class IScreen;
}  // namespace pellamor

namespace pellamor::bingo {

class BingoBonusScreen;
class BingoMainscreen;

/// The controller of every bingo game. It buys a round from the maths, has the main screen replay it, sells the extra
/// balls, hosts the bonus games and the help, and settles the round.
class BingoGame : public Game {
public:
    /// Throws, naming the key, when the library's rules cannot be played with its scenes.
    void init() override;
    void bindAppButtonBar(AppButtonBar& buttonBar) override;
    void userUpdate(User& user) override;
    void ready() override;
    void setMaxBet(int value) override;
    void playFreeRounds() override;
    void openExternalPopup() override;
    void closeExternalPopup() override;
    /// An open round is credited with what it has won so far, and is not logged.
    void closeGame() override;
    std::optional<RoundSettlement> openSettlement() const override;

    virtual void handleGameEvent(const GameEvent& event);
    /// Shows the balance, and enables what it can pay for.
    void refresh();
    void closeHelpScreen();
    void pauseGame();
    void unPauseGame();
    BingoMainscreen* view() const { return _mainScreen; }

    /// Kept for the root scene; nothing calls it.
    const Callback& extraballStartCallback() const { return _extraballStartCallback; }
    void setExtraballStartCallback(Callback callback) { _extraballStartCallback = std::move(callback); }

protected:
    enum class Phase {
        Idle,
        BaseDraw,
        ExtraballOffer,
        ExtraballDraw,  ///< a bought ball is being shown
        Ending,         ///< from the share offer to the credit
        Closed,
    };

    virtual std::unique_ptr<IBingoMath> createBingoMath(const Json& mathObject);
    void onDispose() override;
    bool isInGame() const { return _phase != Phase::Idle && _phase != Phase::Closed; }

    /// Tells whether a round has begun.
    bool startGame();
    /// Whether a round may begin now. If not, the bars are left ready for a later one.
    bool acceptStart();
    /// Takes the stake and opens the round and its record, but shows nothing yet. False when the maths refuses.
    bool buyTicket();
    virtual void endBaseGame();
    /// Offers the round's share, if it has one, and settles it a second later.
    virtual void endGame();
    /// What an open round is credited with, at its end or when the player leaves.
    virtual int roundPrize() const { return _bingoMath->prizeAvailable(); }
    virtual void logRound();

    virtual void changeScene(IScreen& oldScreen, IScreen& newScreen, Callback callback);
    virtual void shareBonus();

    BingoMainscreen* _mainScreen = nullptr;
    HelpScreen* _helpScreen = nullptr;
    BingoBonusScreen* _currentBonus = nullptr;
    std::unique_ptr<IBingoMath> _bingoMath;

    Phase _phase = Phase::Idle;
    std::optional<BingoState> _currentState;  ///< the last that the player has seen end a draw
    std::optional<RoundHistory> _logObject;
    bool _showingExternalPopup = false;

private:
    enum class Help { Hidden, Shown, Leaving };

    void checkBonusScenes() const;
    AppBingoButtonBar* appBar() const;
    bool canPayStake() const;
    /// For an extra ball, the round's winnings count too.
    std::int64_t coinsAvailable() const;
    void alertFailure(std::string_view textKey) const;

    void stepBet(int direction);
    void setBet(int bet);
    void showBet();
    void setCard(int index, bool enabled);
    void switchCardOff(int index);
    void setTotalCards(int count);
    void changeCards();

    void offerExtraball();
    void buyExtraball();
    void cancelExtraball();
    void endExtraballAnimation();
    void collectShareablePrizes(Callback then);
    void finishEndGame();

    void startBonus(const std::string& patternName, const BonusRound& round);
    void showHelpScreen();

    Ref<SceneSwitcher> _switcher;
    Help _help = Help::Hidden;
    DelayedCall _freeRoundStart;
    Callback _extraballStartCallback;
};

}  // namespace pellamor::bingo
