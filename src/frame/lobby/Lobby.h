#pragma once

#include "frame/game/Sharing.h"
#include "frame/lobby/IconGrid.h"
#include "platform/display/Sprite.h"
#include "services/progression/GameInfo.h"
#include "services/user/IUserObserver.h"

namespace pellamor {

class Game;
class GamePages;
class HourlyBonusDesk;
class LanguageFlags;
class LibraryLoader;
class LobbyAmbience;
class LobbyHeader;
class TamselButton;
class TouchEvent;
struct ProgressionData;

/// The screen that stays for the whole run: the header, the pages of games and the hourly bonus. A game is shown
/// inside it, over its body and under its header. `MobileLobby` and `WebLobby` lay it out and add their menus.
class Lobby : public Sprite, public IUserObserver {
public:
    using LoadGameCallback = std::function<void(const GameInfo&)>;

    LibraryLoader& library() const { return *_library; }
    void setLibrary(LibraryLoader& library) { _library = &library; }
    virtual void init();

    /// Lays the screen out for the stage.
    virtual void realign(bool smooth) = 0;
    /// Builds the pages from the catalogue, once. The next `userUpdate` shows them.
    void loadGameList();
    void userUpdate(User& user) override;
    /// Start-up is over: the music begins.
    void ready();

    /// The "coming soon" picture when the library has none for the game.
    Texture gameIcon(const GameInfo& info) const;
    /// Announces the game that is about to be loaded.
    virtual void setGameInfo(const GameInfo& info);
    virtual void addGame(Game& game);
    /// Back to the pages of games, through the go-to-lobby callback. Also for a game that never got shown.
    virtual void gotoLobby();
    bool isInGame() const { return _game != nullptr; }
    /// The player cannot leave while a round is open.
    virtual void onGameStart();
    virtual void onGameEnd();

    /// Spotlights the games until one is opened. Does nothing while one is open already.
    void focusGameSelection();
    /// Spotlights the balance for a moment.
    void focusBalance();

    const Callback& buyCoinsCallback() const { return _buyCoinsCallback; }
    void setBuyCoinsCallback(Callback callback) { _buyCoinsCallback = std::move(callback); }
    const Callback& inviteFriendsCallback() const { return _inviteFriendsCallback; }
    void setInviteFriendsCallback(Callback callback) { _inviteFriendsCallback = std::move(callback); }
    const Callback& giftsCallback() const { return _giftsCallback; }
    void setGiftsCallback(Callback callback) { _giftsCallback = std::move(callback); }
    const Callback& mapCallback() const { return _mapCallback; }
    void setMapCallback(Callback callback) { _mapCallback = std::move(callback); }
    const LoadGameCallback& loadGameCallback() const { return _loadGameCallback; }
    void setLoadGameCallback(LoadGameCallback callback) { _loadGameCallback = std::move(callback); }
    const Callback& gotoLobbyCallback() const { return _gotoLobbyCallback; }
    void setGotoLobbyCallback(Callback callback) { _gotoLobbyCallback = std::move(callback); }
    const Callback& reopenTutorialCallback() const { return _reopenTutorialCallback; }
    void setReopenTutorialCallback(Callback callback) { _reopenTutorialCallback = std::move(callback); }
    const Callback& logoutFBCallback() const { return _logoutFBCallback; }
    void setLogoutFBCallback(Callback callback) { _logoutFBCallback = std::move(callback); }
    const ShareCoinsCallback& shareCoinsCallback() const { return _shareCoinsCallback; }
    void setShareCoinsCallback(ShareCoinsCallback callback) { _shareCoinsCallback = std::move(callback); }

protected:
    explicit Lobby(IconGrid grid) : _grid(std::move(grid)) {}

    virtual void addListeners();
    virtual void updateTips(const ProgressionData& progression) = 0;
    /// What the spotlight on the balance lifts, from the bottom up: names of the header's parts.
    virtual std::vector<std::string> balanceParts() const = 0;
    virtual void onGameIconTriggered(DisplayObject& /*icon*/, const GameInfo& /*info*/) {}
    virtual void onGameIconTouch(DisplayObject& /*icon*/, const GameInfo& /*info*/, const TouchEvent& /*event*/) {}
    virtual void nextGamePage();
    virtual void previousGamePage();
    /// The mega wheel has opened.
    virtual void runSpecialWheel() {}
    /// The hourly bonus has been paid. After a share this comes a second time.
    virtual void continueConsumation();

    void reopenTutorial();
    bool isMuted() const { return _isMuted; }
    void switchSound();
    bool isLocked(const GameInfo& info) const;
    /// For a picture that acts as a button.
    void onTap(DisplayObject& object, Callback action);
    /// Fills a text field of a tip.
    static void fillTip(const Sprite& tip, std::string_view field, std::string text);

    /// Passes over those that were never made.
    static void disposeParts(std::initializer_list<Owner*> parts);
    void onDispose() override;
    DisplayObject* hitContent(Point local) override;

    Sprite* _lobby = nullptr;  ///< the body; a variant sets it before our `init`
    Sprite* _header = nullptr;
    Sprite* _levelTip = nullptr;
    Sprite* _progressionTip = nullptr;
    Sprite* _specialWheel = nullptr;
    Ref<GamePages> _pages;
    Ref<LanguageFlags> _languages;  ///< made by the variant
    Ref<Game> _game;
    std::optional<GameInfo> _currentGameInfo;  ///< being loaded, or shown

private:
    void onIconTap(DisplayObject& icon, const GameInfo& info);
    void onTriggeredGame(const GameInfo& info);
    /// Whether the spinner is up for a game that is loading or a bonus that is being redeemed.
    bool isWaiting() const;

    IconGrid _grid;
    LibraryLoader* _library = nullptr;
    User* _user = nullptr;
    TamselButton* _lobbyButton = nullptr;
    Ref<LobbyHeader> _account;
    Ref<LobbyAmbience> _ambience;
    Ref<HourlyBonusDesk> _bonus;
    bool _isReady = false;
    bool _isMuted = false;

    Callback _buyCoinsCallback;
    Callback _inviteFriendsCallback;
    Callback _giftsCallback;
    Callback _mapCallback;
    LoadGameCallback _loadGameCallback;
    Callback _gotoLobbyCallback;
    Callback _reopenTutorialCallback;
    Callback _logoutFBCallback;
    ShareCoinsCallback _shareCoinsCallback;
};

}  // namespace pellamor
