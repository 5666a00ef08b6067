#pragma once

#include "core/interfaces/IScreen.h"
#include "games/slot/ISlotGame.h"
#include "games/slot/math/SlotRules.h"

namespace pellamor {
class AppSlotButtonBar;
class IncrementalLabel;
class LibraryLoader;
class MovieClip;
class TextField;
}  // namespace pellamor

namespace pellamor::slot {

class MultiplierFreespin;
class PaylinesPanel;
class Reel;
class SlotHelpScreen;
class SlotInput;
class TextPanel;

/// A slot's main screen. It presents each ticket, dispatching `GameEvent::PRIZE` when its wins are on show and, exactly
/// once, `GameEvent::PROCEED` when the round may go on. What the player asks for goes to the controller's callback.
class SlotView : public Sprite, public ISlotGame, public IScreen {
public:
    static constexpr int MUSIC_THEME_SET_LENGTH = 2;

    using ActionCallback = std::function<void(EventType action)>;

    LibraryLoader& library() const { return *_library; }
    void setLibrary(LibraryLoader& library) { _library = &library; }
    /// Null for a game without one.
    MultiplierFreespin* freespin() const { return _freespin.get(); }
    void setFreespin(Ref<MultiplierFreespin> freespin) { _freespin = std::move(freespin); }

    void init() override;
    /// Once the library's other scenes are there.
    void ready();
    void closeGame() { stopBGAnimations(); }
    void reset() override {}

    void setControllerButtonCallback(ActionCallback callback) { _controllerButtonCallback = std::move(callback); }
    const Callback& helpScreenExitCallback() const { return _helpScreenExitCallback; }
    void setHelpScreenExitCallback(Callback callback) { _helpScreenExitCallback = std::move(callback); }

    void setSymbols(const Grid& grid);
    void onPlay(const SlotTicket& ticket) override;
    void stopPlay() override;
    /// Makes the next stop of the reels proceed without showing any prize.
    void startFreespin() { _isOnFreespin = true; }
    /// Back from the free spins, or from the bonus: shows the paid spin again.
    void onMinigameEnd();
    /// The round has been credited.
    void finish(int coins);
    void stopReelsAnimation();
    void continueLineAnimations();
    void pauseLineAnimations();

    int linesValue() const { return _currentLines; }
    void setLinesValue(int lines) override;
    int betValue() const { return _currentBet; }
    void setBetValue(int bet) override;
    void setTotalWin(int win) override;
    void setCredits(int coins) override;
    void pushMessage(const std::string& message, bool isWarning, int speed = DEFAULT_MESSAGE_SPEED,
                     const TextArguments& args = {}) override;
    /// Shows the count of gifted rounds in the logo's place; with none left, and none in play, the logo again.
    void setFreespins(int freeRounds, bool lastFreeSpin = false);
    /// Which of its two faces the free-spin bar shows, if it has two.
    void showMultiplierBar(bool withMultiplier);

    void enableAction(std::string_view action) override;
    void disableAction(std::string_view action) override;
    bool isActionEnabled(std::string_view action) const;
    /// The space key and the swipe.
    void blockPlayAction();
    void allowPlayAction();
    bool isAutoPlay() const;
    void setIsAutoPlay(bool isAutoPlay);
    void enableAutoPlay();
    void disableAutoPlay();
    void onAutoPlay() override { showPlayButton(); }
    void showPlayButton();
    void hidePlayButton();

    void showHelpScreen(const std::vector<PayRow>& paytable, int bet);
    void onExitHelpScreen();

    /// Hides the screen's own bar. Without one, that bar serves.
    void bindAppButtonBar(AppSlotButtonBar& bar);
    AppSlotButtonBar* appButtonBar() const { return _appButtonBar.get(); }
    void showAppButtonBar(bool useTween);
    void hideAppButtonBar(bool useTween);

    void playBGAnimations();
    void stopBGAnimations();
    void holdAnimationsAndSounds() override { stopBGAnimations(); }
    void continueAnimationsAndSounds() override { playBGAnimations(); }
    bool shouldRemoveUnderlyingScreen() const override { return true; }

    Reel& reel() const { return *_reel; }
    PaylinesPanel& payLinePanel() const { return *_payLinePanel; }
    Sprite& buttonBar() const { return *_buttonBar; }
    MovieClip& baseGameLogo() const { return *_baseGameLogo; }
    IncrementalLabel& totalWinTextfield() const { return *_totalWinTextfield; }

    static const DisplayObject& findRoot(const DisplayObject& child) { return child.base(); }
    static DisplayObject* findAGivenGameObjectByName(std::string_view name, const Sprite& container) {
        return container.findDescendant(name);
    }

protected:
    void onDispose() override;

private:
    void initReels();
    void initBar();
    void showStake();
    void fadeAppButtonBar(bool show, bool useTween);

    void onReelStopped();
    void presentPrizes();
    void skipAnimations();
    void proceed();
    void onPrizeSwapped(const Event& event);
    void announce(const PrizeEntry& prize);
    bool hasFeature() const { return _currentTicket.isBonus || _currentTicket.isFreespin; }
    std::string spinTheme() const { return "spin_theme_" + std::to_string(_musicThemeCounter); }

    LibraryLoader* _library = nullptr;
    Ref<MultiplierFreespin> _freespin;
    Ref<AppSlotButtonBar> _appButtonBar;
    Ref<SlotInput> _input;
    ActionCallback _controllerButtonCallback;
    Callback _helpScreenExitCallback;

    Reel* _reel = nullptr;
    PaylinesPanel* _payLinePanel = nullptr;
    MovieClip* _baseGameLogo = nullptr;
    Sprite* _bgAnimations = nullptr;
    Sprite* _fsBar = nullptr;
    Sprite* _buttonBar = nullptr;
    TextPanel* _displayPhrases = nullptr;
    IncrementalLabel* _creditsTextfield = nullptr;
    IncrementalLabel* _totalWinTextfield = nullptr;
    SlotHelpScreen* _helpScreen = nullptr;

    int _currentBet = 0;
    int _currentLines = 0;
    int _musicThemeCounter = 1;
    SlotTicket _currentTicket;
    bool _isPlaying = false;
    bool _stopping = false;
    bool _isOnFreespin = false;
    bool _bonusEnded = false;
    bool _freespinEnded = false;
    bool _gameEnded = false;
    DelayedCall _splashEnd;
};

}  // namespace pellamor::slot
