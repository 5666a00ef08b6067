#pragma once

#include "platform/display/Sprite.h"
#include "scenes/loaders/LibraryLoader.h"

#include <map>

namespace pellamor {

class GameHost;
class Quad;
class RootLibraries;

/// Shows popups over one shared mask, and keeps the running game told of them.
class PopupHost : public Owner {
public:
    /// Who takes the spinner down once the library has loaded.
    enum class Spinner { Host, Popup };

    struct Opening {
        std::string fileName;
        std::string view;  ///< its name in the analytics
        Spinner spinner = Spinner::Host;
        /// The view is reported as the library starts to load rather than once it has, so that also a prompt whose
        /// library fails counts as seen.
        bool isViewedWhenAsked = false;
        bool holdsGameWhileLoading = true;
        /// Runs after the alert about a library that could not be loaded, once the game has been told.
        Callback onFailed = {};
    };

    PopupHost(Sprite& root, RootLibraries& libraries, GameHost& games);

    /// Loads a library, hands its scene "main" to `prepare` and shows it. A popup of that library on display already is
    /// only popped in again: a second copy would take the names of its sounds and fonts with it when it goes.
    template <class T>
    void open(Opening opening, std::function<void(T&)> prepare) {
        openScene(std::move(opening), [prepare = std::move(prepare)](LibraryLoader& library) -> Sprite& {
            T& popup = library.scene<T>("main");
            prepare(popup);
            return popup;
        });
    }

    /// Pops the popup in on top of everything, also when it is on display already.
    void addPopup(Sprite& popup);
    /// Disposes the popup with its library. While the app is inactive this waits, as does `hidePopup`.
    void removePopup(Sprite& popup);
    /// `removePopup`, and the game is told at once even when the removal has to wait.
    void closeGeneralPopup(Sprite& popup);
    /// Takes the popup off the display and keeps it.
    void hidePopup(Sprite& popup);

    /// The scale at which a popup of that size, at scale 1, fills most of the stage's height, or its width when the
    /// popup is wider than that leaves room for.
    static float fitScale(Size stage, Size popup);

    /// Stops the game, as showing a popup does.
    void holdGame();
    /// Lets it go on, unless a popup still covers it.
    void resumeGame();

private:
    void openScene(Opening opening, std::function<Sprite&(LibraryLoader&)> prepare);
    /// `addPopup` once the sheets that the popup draws have reached the GPU, a frame apiece ahead of its first, so that
    /// its first frame does not upload them all at once.
    void addOnceUploaded(Sprite& popup);
    void awaitUploads();
    /// The popup of that library on display, or waiting for its sheets to go there.
    Sprite* shownFrom(const std::string& fileName) const;
    void takeOff(Sprite& popup);
    void onStageResize();
    void blockClick(Event& event);

    Sprite& _root;
    RootLibraries& _libraries;
    GameHost& _games;
    Ref<Quad> _mask;
    Tween _maskTween;
    std::vector<Ref<Sprite>> _shown;                // from the bottom
    std::vector<std::weak_ptr<Sprite>> _uploading;  // waiting for their sheets, to be added
    DelayedCall _uploadWatch;
    /// The popup last opened from each library, by its file.
    std::map<std::string, std::weak_ptr<Sprite>, std::less<>> _opened;
};

}  // namespace pellamor
