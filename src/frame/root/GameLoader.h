#pragma once

#include "platform/display/Sprite.h"

namespace pellamor {

class BulkLibraryLoader;
class DatabaseUser;
class GameHost;
class InitialLoader;
class Lobby;
class LoginFlow;
class MapHost;
class PopupHost;
class PopupOpeners;
class Purchases;
class RootLibraries;
class SocialSharing;
class TutorialHost;

/// The root scene. It loads the lobby, puts together the collaborators in this folder, and runs the start-up chain.
class GameLoader : public Sprite {
public:
    /// Starts loading the lobby's library behind the first loading screen.
    GameLoader();

    DatabaseUser& user() const { return *_user; }
    /// These are null until the lobby is there.
    Lobby* lobby() const { return _lobby; }
    GameHost* games() const { return _games.get(); }
    PopupOpeners* openers() const { return _openers.get(); }
    TutorialHost* tutorials() const { return _tutorials.get(); }

    /// For debugging: logs where the object and everything in it stand.
    static void printPosition(const DisplayObject& object);

protected:
    void onDispose() override;

private:
    void onLobbyLoaded(BulkLibraryLoader& libraries);
    void makeCollaborators();
    void wireLobby();
    void wireGames();
    /// Does the first thing that is due before the player can play. Each comes back here when it is over.
    void checkNextItemBeforeStart();
    void downloadTutorial();
    void logoutFB();

    Ref<DatabaseUser> _user;
    Ref<BulkLibraryLoader> _bulkLoader;
    InitialLoader* _initialLoader = nullptr;
    Lobby* _lobby = nullptr;

    // Each refers only to those above it, and reaches the others through callbacks.
    Ref<RootLibraries> _libraries;
    Ref<GameHost> _games;
    Ref<PopupHost> _popups;
    Ref<LoginFlow> _login;
    Ref<SocialSharing> _sharing;
    Ref<Purchases> _purchases;
    Ref<PopupOpeners> _openers;
    Ref<MapHost> _map;
    Ref<TutorialHost> _tutorials;
};

}  // namespace pellamor
