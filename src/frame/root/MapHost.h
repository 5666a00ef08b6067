#pragma once

#include "platform/Owner.h"

namespace pellamor {

class GameHost;
class LoginFlow;
class MapScreen;
class PopupHost;
class PopupOpeners;
class Sprite;
class User;
struct GameInfo;

/// Shows the map as a popup, with its own popups on top. While a game that was entered from it runs, the map waits
/// off the display.
class MapHost : public Owner {
public:
    MapHost(PopupHost& popups, PopupOpeners& openers, GameHost& games, LoginFlow& login, User& user);

    void open();
    /// Also drops a map that is waiting.
    void close();
    /// The game has been left, or could not be loaded.
    void onGameLeft();

private:
    void prepare(Sprite& scene);
    void comeBack();
    void enterGame(const GameInfo& game);
    void openAccount();
    void openInvite();

    PopupHost& _popups;
    PopupOpeners& _openers;
    GameHost& _games;
    LoginFlow& _login;
    User& _user;
    Ref<MapScreen> _screen;
    bool _isWaiting = false;
};

}  // namespace pellamor
