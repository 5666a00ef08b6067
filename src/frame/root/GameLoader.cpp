/*
 * Builds the root scene and leads the player into the lobby. The constructor loads the lobby's
 * library, and `onLobbyLoaded()` puts the lobby on stage, creates the collaborators, connects them
 * and starts the login. From then on `checkNextItemBeforeStart()` decides what comes before play;
 * it runs again after each such step until none is left. The collaborators hold references to one
 * another, which fixes the order in which they are made and disposed.
 */
#include "frame/root/GameLoader.h"

#include "frame/lobby/Lobby.h"
#include "frame/root/GameHost.h"
#include "frame/root/LoginFlow.h"
#include "frame/root/MapHost.h"
#include "frame/root/PopupHost.h"
#include "frame/root/PopupOpeners.h"
#include "frame/root/Purchases.h"
#include "frame/root/RootLibraries.h"
#include "frame/root/SocialSharing.h"
#include "frame/root/TutorialHost.h"
#include "platform/log/Logger.h"
#include "scenes/display/InitialLoader.h"
#include "scenes/display/LoaderIcon.h"
#include "services/analytics/Analytics.h"
#include "services/user/DatabaseUser.h"

namespace pellamor {
namespace {

constexpr Logger LOG{"GameLoader"};
constexpr const char* LOBBY_LIBRARY = "mobile_lobby.zkb";
constexpr double REALIGN_SECONDS = 0.1;

}  // namespace

GameLoader::GameLoader() : _user(make<DatabaseUser>()), _bulkLoader(make<BulkLibraryLoader>()) {
    _bulkLoader->add(LOBBY_LIBRARY);
    _bulkLoader->load();
    _initialLoader = &add<InitialLoader>(*_bulkLoader, guard(&GameLoader::onLobbyLoaded));
}

// Logs an object and then its descendants, depth first, so a parent's line comes before those of
// its children.
void GameLoader::printPosition(const DisplayObject& object) {
    LOG.info("{0} - {1}x{2}", object.name(), object.x(), object.y());
    if (const auto* container = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : container->children()) {
            printPosition(*child);
        }
    }
}

void GameLoader::onDispose() {
    // The exact reverse of the order in `makeCollaborators()`, so a part goes before those it
    // refers to. All are null if the scene is disposed before the lobby has loaded, hence the
    // check.
    for (Owner* part :
         std::initializer_list<Owner*>{_tutorials.get(), _map.get(), _openers.get(), _purchases.get(), _sharing.get(),
                                       _login.get(), _popups.get(), _games.get(), _libraries.get()}) {
        if (part) {
            part->dispose();
        }
    }
    // Comes last because several parts refer to the lobby, which is a child of this sprite.
    Sprite::onDispose();
}

void GameLoader::onLobbyLoaded(BulkLibraryLoader& libraries) {
    // The member is cleared before the loader is disposed, so it never points to a dead object.
    std::exchange(_initialLoader, nullptr)->dispose();
    _lobby = &addChild(libraries.getLoader(LOBBY_LIBRARY)->scene<Lobby>("lobby"));
    _lobby->realign(false);
    delay(REALIGN_SECONDS, [this] { _lobby->realign(true); });

    makeCollaborators();
    wireLobby();
    wireGames();
    // Started only after the wiring: the session callback leads to `checkNextItemBeforeStart()`,
    // which uses the purchases, tutorials, openers and lobby.
    _login->start();
    Analytics::trackView("Lobby");
}

void GameLoader::makeCollaborators() {
    // Each part is given references to parts made above it, so moving a line up can dereference a
    // pointer that is still null.
    _libraries = make<RootLibraries>();
    _games = make<GameHost>(*_libraries, *_lobby, *_user);
    _popups = make<PopupHost>(*this, *_libraries, *_games);
    _login = make<LoginFlow>(*_user, *_lobby, *_popups);
    _sharing = make<SocialSharing>(*_user, *_login, *_games);
    _purchases = make<Purchases>(*_user, *_lobby);
    _openers = make<PopupOpeners>(*_popups, *_user, *_lobby, *_games, *_login, *_sharing, *_purchases);
    _map = make<MapHost>(*_popups, *_openers, *_games, *_login, *_user);
    _tutorials = make<TutorialHost>(*this, *_libraries, *_lobby, *_user);

    // A new session and redeemed purchases both enter the same chain of checks.
    _login->setSessionCallback(guard(&GameLoader::checkNextItemBeforeStart));
    _purchases->setRedeemedCallback(guard(&GameLoader::checkNextItemBeforeStart));
}

void GameLoader::wireLobby() {
    // Guarded by the part that does the work, not by this scene, since that part is the one the
    // call needs.
    _lobby->setBuyCoinsCallback(_openers->guard(&PopupOpeners::openBuyCoinsPopup));
    _lobby->setInviteFriendsCallback(_openers->guard(&PopupOpeners::openInviteFriendsPopup));
    _lobby->setGiftsCallback(_openers->guard(&PopupOpeners::openGiftsPopup));
    _lobby->setMapCallback(_map->guard(&MapHost::open));
    _lobby->setLoadGameCallback(_games->guard(&GameHost::loadGame));
    // Closes the loop with `GameHost::leaveGame()`, which only asks the lobby to go back; the game
    // is disposed through this callback.
    _lobby->setGotoLobbyCallback(_games->guard(&GameHost::gotoLobby));
    _lobby->setReopenTutorialCallback(guard(&GameLoader::downloadTutorial));
    _lobby->setLogoutFBCallback(guard(&GameLoader::logoutFB));
    _lobby->setShareCoinsCallback(_sharing->guard(&SocialSharing::shareCoins));
}

void GameLoader::wireGames() {
    _games->setCallbacks({.shareWinnings = _openers->guard(&PopupOpeners::shareWinnings),
                          .shareCoins = _sharing->guard(&SocialSharing::shareCoins),
                          .choosePowerUp = _openers->guard(&PopupOpeners::openManualDaubPopup),
                          .buyCoins = _openers->guard(&PopupOpeners::openBuyCoinsPopup),
                          .levelUp = _openers->guard(&PopupOpeners::openLevelUp),
                          .left = _map->guard(&MapHost::onGameLeft)});
}

void GameLoader::checkNextItemBeforeStart() {
    // Handles one thing per pass and starts from the top on the next. With an unpaid product and a
    // daily bonus waiting, and no tutorial due, the first pass consumes the product, the second
    // opens the bonus and the third makes the lobby ready. A step must clear its own condition, or
    // the later ones are never reached.
    if (_user->hasUnpaidProducts()) {
        _purchases->consumeUnpaid();
    } else if (_tutorials->isLobbyTutorialDue()) {
        downloadTutorial();
    } else if (_user->hasDailyBonus()) {
        _openers->openDailyBonus(guard(&GameLoader::checkNextItemBeforeStart));
    } else {
        _lobby->ready();
        LoaderIcon::getInstance().finishLoading();
        LOG.info("The lobby is ready");
        // Gifts are not part of the chain: they open over a lobby that is already usable, and
        // nothing waits for them.
        if (_user->hasGifts()) {
            _openers->openGiftsPopup();
        }
    }
}

void GameLoader::downloadTutorial() {
    // Its pages point at the lobby.
    _map->close();
    _games->leaveGame();
    // Goes back to the checks afterwards, also when the player reopened the tutorial from the
    // lobby, so the lobby is made ready again.
    _tutorials->downloadTutorial(guard(&GameLoader::checkNextItemBeforeStart));
}

void GameLoader::logoutFB() {
    _map->close();
    _tutorials->forgetSkipping();
    _login->logoutFB();
}

}  // namespace pellamor
