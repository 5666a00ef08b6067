/*
 * Loads a tutorial scene through RootLibraries, shows it over the root sprite and records its
 * outcome in the user's record. The lobby tutorial and the others differ in their texts and in
 * what closing them does, but share show, which installs the close callback, hides and releases
 * the scene, and then reports whether it was completed. For the lobby tutorial, completion sets a
 * bit and pays a reward, while leaving early is remembered in _skippedTutorial until
 * forgetSkipping.
 */
#include "frame/root/TutorialHost.h"

#include "core/sounds/SoundManager.h"
#include "frame/lobby/Lobby.h"
#include "frame/root/RootLibraries.h"
#include "frame/tutorial/Tutorial.h"
#include "scenes/display/LoaderIcon.h"
#include "scenes/loaders/LibraryLoader.h"
#include "services/user/User.h"

namespace pellamor {
namespace {

constexpr std::string_view SCENE = "tutorial";
constexpr int ENTRANCE_PAGE = 0;
// Pages count from 0, so this is the eighth. A scene with fewer pages makes changeText throw,
// which RootLibraries treats as a failed load.
constexpr int END_PAGE = 7;

}  // namespace

TutorialHost::TutorialHost(Sprite& root, RootLibraries& libraries, Lobby& lobby, User& user)
    : _root(root), _libraries(libraries), _lobby(lobby), _user(user) {}

bool TutorialHost::isLobbyTutorialDue() const {
    return !hasWatchedLobbyTutorial() && !_skippedTutorial;
}

void TutorialHost::downloadTutorial(Callback then) {
    const auto onClosed = guard([this, then = std::move(then)](bool completed) {
        onLobbyTutorialComplete(completed);
        callIfSet(then);
    });
    const auto use = [this, onClosed](LibraryLoader& library) -> Tutorial& {
        return onTutorialDownloaded(library, onClosed);
    };
    // A failed load takes the same path as leaving early: the tutorial counts as skipped, and the
    // caller still goes on.
    _libraries.load({.fileName = "tutorial_mobile.zkb", .use = use, .onFailed = [onClosed] { onClosed(false); }});
}

Tutorial& TutorialHost::onTutorialDownloaded(LibraryLoader& library, CloseCallback onClosed) {
    auto& tutorial = library.scene<Tutorial>(SCENE);
    fillLobbyTexts(tutorial);
    stopMusic("music_loop_snd");
    show(tutorial, std::move(onClosed));
    return tutorial;
}

void TutorialHost::loadOtherTutorial(const std::string& file, int flagToComplete, Callback callback) {
    const auto onClosed = [this, flagToComplete, callback](bool completed) {
        onOtherTutorialComplete(completed, flagToComplete, callback);
    };
    const auto use = [this, onClosed](LibraryLoader& library) -> Tutorial& {
        return onOtherTutorialDownloaded(library, onClosed);
    };
    // On failure the callback runs directly, past onOtherTutorialComplete, so the bit stays unset.
    _libraries.load({.fileName = file, .use = use, .onFailed = std::move(callback)});
}

Tutorial& TutorialHost::onOtherTutorialDownloaded(LibraryLoader& library, CloseCallback onClosed) {
    auto& tutorial = library.scene<Tutorial>(SCENE);
    show(tutorial, std::move(onClosed));
    return tutorial;
}

void TutorialHost::onOtherTutorialComplete(bool /*completed*/, int flagToComplete, const Callback& callback) {
    // The OR keeps the bits of other tutorials: a record of 1 with flag 4 becomes 5.
    _user.setWatchedTutorial(_user.watchedTutorial() | flagToComplete);
    _user.save();
    callIfSet(callback);
}

void TutorialHost::show(Tutorial& tutorial, CloseCallback onClosed) {
    LoaderIcon::getInstance().finishLoading();
    _root.addChild(tutorial);
    tutorial.installCallbacks(guard([this, &tutorial, onClosed = std::move(onClosed)](bool completed) {
        // Copied to the stack because release disposes the tutorial that owns this closure. After
        // that call, nothing captured may be used.
        const auto next = onClosed;  // this function goes with the tutorial
        tutorial.hideTutorialScreen();
        _libraries.release(tutorial);
        next(completed);
    }));
    tutorial.showTutorialScreen();
}

void TutorialHost::fillLobbyTexts(Tutorial& tutorial) const {
    // The reward is promised only while it can still be earned; a replay gets the plain texts.
    if (hasWatchedLobbyTutorial()) {
        tutorial.changeText(ENTRANCE_PAGE, "${tutorial_entrance_text}", {});
        tutorial.changeText(END_PAGE, "${tutorial_end_text}", {});
    } else {
        tutorial.changeText(ENTRANCE_PAGE, "${tutorial_entrance_text_with_reward}", {TUTORIAL_REWARD});
        tutorial.changeText(END_PAGE, "${tutorial_end_text_with_reward}", {TUTORIAL_REWARD});
    }
}

void TutorialHost::onLobbyTutorialComplete(bool completed) {
    // The bit guards the reward: a record of 2 becomes 3 and earns 1000 coins, and a second
    // completion finds bit 1 set and pays nothing.
    if (completed && !hasWatchedLobbyTutorial()) {
        _user.setWatchedTutorial(_user.watchedTutorial() | Tutorial::TUTORIAL_LOBBY);
        _user.credit(TUTORIAL_REWARD);
        _lobby.focusBalance();
        _user.save();
    }
    // Read after the bit may have been set. Leaving a replay early therefore does not count as
    // skipping.
    _skippedTutorial = !hasWatchedLobbyTutorial();
}

bool TutorialHost::hasWatchedLobbyTutorial() const {
    return (_user.watchedTutorial() & Tutorial::TUTORIAL_LOBBY) != 0;
}

}  // namespace pellamor
