#pragma once

#include "frame/game/Sharing.h"
#include "frame/popups/GamePopups.h"
#include "platform/display/Sprite.h"
#include "services/progression/GameInfo.h"
#include "services/user/IUserObserver.h"
#include "services/user/RoundJournal.h"

namespace pellamor {

class AppButtonBar;
class LibraryLoader;

/// The base of every game's controller. It holds what the root scene hands a game, and no rules.
///
/// A game is opened by `setLibrary`, `init`, the callbacks' setters, `setGameInfo`, `bindAppButtonBar`, `userUpdate`,
/// `ready` and, when gifted rounds wait, `playFreeRounds`. It is left by `closeGame` and `dispose`.
class Game : public Sprite, public IUserObserver {
public:
    /// Dispatched when the balance no longer covers the stake; the root scene then opens the coin store.
    static constexpr EventType BUY_COINS = "BUY_COINS";

    /// Answers true when a popup is opening over the game, which then waits for `closeExternalPopup`.
    using RoundEndCallback = std::function<bool()>;
    /// Offers a power-up for a manual round, and answers once.
    using ChoosePowerUpCallback = std::function<void(ManualDaubChoiceCallback)>;

    /// Builds the screens and the rules from the library.
    virtual void init() {}
    virtual void ready() {}
    virtual void playFreeRounds() {}
    /// The player leaves, or the app exits, at any moment: an open round has to be credited, saved and logged here.
    virtual void closeGame() {}
    /// What `closeGame` would settle at this moment; nothing when no round is open. The journal keeps it, so that a
    /// hard kill settles the same at the next start.
    virtual std::optional<RoundSettlement> openSettlement() const { return std::nullopt; }
    /// An override calls this first.
    void userUpdate(User& user) override { _user = &user; }

    /// Every game overrides both. One popup may bring several `closeExternalPopup` calls.
    virtual void openExternalPopup();
    virtual void closeExternalPopup();

    /// A game that uses the bar keeps it in `_appButtonBar`, installs its callbacks and shows it.
    /// Not called where the lobby has no bar for the game's type.
    virtual void bindAppButtonBar(AppButtonBar& /*buttonBar*/) {}
    /// Allows the bets from 1 to the value.
    virtual void setMaxBet(int value);
    /// The room that the lobby leaves, in stage units.
    virtual void setScreenDimensions(float width, float height);
    /// None when the library has no icon for the feature.
    virtual Texture getShareIconTexture(const std::string& feature) const;

    /// It outlives the game.
    LibraryLoader& library() const { return *_library; }
    void setLibrary(LibraryLoader& library) { _library = &library; }
    virtual void setGameInfo(const GameInfo& gameInfo) { _gameInfo = gameInfo; }

    const Callback& gameRoundStartCallback() const { return _gameRoundStartCallback; }
    void setGameRoundStartCallback(Callback callback) { _gameRoundStartCallback = std::move(callback); }
    const RoundEndCallback& gameRoundEndCallback() const { return _gameRoundEndCallback; }
    void setGameRoundEndCallback(RoundEndCallback callback) { _gameRoundEndCallback = std::move(callback); }
    const ShareWinningsCallback& shareWinningsCallback() const { return _shareWinningsCallback; }
    void setShareWinningsCallback(ShareWinningsCallback callback) { _shareWinningsCallback = std::move(callback); }
    const ShareCoinsCallback& shareCoinsCallback() const { return _shareCoinsCallback; }
    void setShareCoinsCallback(ShareCoinsCallback callback) { _shareCoinsCallback = std::move(callback); }
    void setChoosePowerUpCallback(ChoosePowerUpCallback callback) { _choosePowerUpCallback = std::move(callback); }
    const Callback& gotoLobbyCallback() const { return _gotoLobbyCallback; }
    void setGotoLobbyCallback(Callback callback) { _gotoLobbyCallback = std::move(callback); }

protected:
    /// Frees the bar for the next game.
    void onDispose() override;

    /// Both fade, and do nothing while no bar is bound.
    void showAppButtonBar();
    void hideAppButtonBar();

    /// Offers a feature ("freespins", or a bonus scene's name) for sharing and goes on when the offer is over.
    /// Each feature of a game is offered once in a run of the app; after that it goes on at once.
    void shareFeatureOnce(const std::string& feature, Callback then);

    /// Credits, saves and logs as `openSettlement` told.
    void settle(const RoundSettlement& settlement);

    User* _user = nullptr;
    LibraryLoader* _library = nullptr;
    GameInfo _gameInfo;
    Ref<AppButtonBar> _appButtonBar;
    Rect _screenDimensions;  ///< in our own coordinates
    std::vector<int> _betAvailables{1};

    // Until the root scene sets them, they behave as if it had nothing to show.
    Callback _gameRoundStartCallback = [] {};
    RoundEndCallback _gameRoundEndCallback = [] { return false; };
    ShareWinningsCallback _shareWinningsCallback = [](const ShareObject& share) { callIfSet(share.onComplete); };
    ShareCoinsCallback _shareCoinsCallback;
    ChoosePowerUpCallback _choosePowerUpCallback = [](const ManualDaubChoiceCallback& answer) { answer({true}); };
    Callback _gotoLobbyCallback = [] {};

private:
    Tween _barFade;
};

}  // namespace pellamor
