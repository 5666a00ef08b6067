#pragma once

#include "platform/Owner.h"

#include <string>

namespace pellamor {

class LibraryLoader;
class Lobby;
class RootLibraries;
class Sprite;
class Tutorial;
class User;

/// Shows tutorials over the lobby, and pays for the first completion of the lobby's own.
class TutorialHost : public Owner {
public:
    static constexpr int TUTORIAL_REWARD = 1000;

    TutorialHost(Sprite& root, RootLibraries& libraries, Lobby& lobby, User& user);

    /// Whether the player has neither completed the lobby tutorial nor left it since the last `forgetSkipping`.
    bool isLobbyTutorialDue() const;
    void forgetSkipping() { _skippedTutorial = false; }

    /// The lobby tutorial. `then` runs when it has closed; one that cannot be loaded counts as skipped.
    void downloadTutorial(Callback then);
    /// Any other tutorial. Closing it sets that bit of the player's record, completed or not.
    void loadOtherTutorial(const std::string& file, int flagToComplete, Callback callback = {});

private:
    /// Told whether the tutorial was completed.
    using CloseCallback = std::function<void(bool completed)>;

    Tutorial& onTutorialDownloaded(LibraryLoader& library, CloseCallback onClosed);
    Tutorial& onOtherTutorialDownloaded(LibraryLoader& library, CloseCallback onClosed);
    /// Sets the bit whether or not the tutorial was completed.
    void onOtherTutorialComplete(bool completed, int flagToComplete, const Callback& callback);
    /// Shows the scene and calls back when it has closed.
    void show(Tutorial& tutorial, CloseCallback onClosed);
    void fillLobbyTexts(Tutorial& tutorial) const;
    void onLobbyTutorialComplete(bool completed);
    bool hasWatchedLobbyTutorial() const;

    Sprite& _root;
    RootLibraries& _libraries;
    Lobby& _lobby;
    User& _user;
    bool _skippedTutorial = false;
};

}  // namespace pellamor
