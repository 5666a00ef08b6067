#pragma once

#include "core/interfaces/IScreen.h"
#include "frame/game/Sharing.h"

namespace pellamor {

class LibraryLoader;

/// The base of every bonus and free-spin scene. A scene is built once and serves every bonus of its game, so a subclass
/// resets itself whenever it is given a new round. Each kind of game adds the typed way of handing that round over.
class BonusScreen : public Sprite, public IScreen {
public:
    /// The area that popups move in, unless a screen sets another.
    static constexpr Size DEFAULT_SCREEN_SIZE{760, 630};
    static constexpr double POPUP_MOVE_SECONDS = 1.5;

    /// Runs once the scene's children are there. An override calls this first.
    virtual void init(LibraryLoader& library);
    /// The screen is on display and the bonus is to begin.
    virtual void start() {}
    virtual void end() {}

    void setPopupsName(std::string intro, std::string end) override;
    std::string getIntroPopupName() const override { return _introPopupName; }
    std::string getEndPopupName() const override { return _endPopupName; }

    bool shouldRemoveUnderlyingScreen() const override { return _shouldRemoveUnderlyingScreen; }
    void setShouldRemoveUnderlyingScreen(bool remove) { _shouldRemoveUnderlyingScreen = remove; }

    /// The screen calls it once, when its bonus has ended.
    const Callback& endCallback() const { return _endCallback; }
    void setEndCallback(Callback callback) { _endCallback = std::move(callback); }
    const ShareCoinsCallback& shareCoinsCallback() const { return _shareCoinsCallback; }
    void setShareCoinsCallback(ShareCoinsCallback callback) { _shareCoinsCallback = std::move(callback); }

protected:
    /// Both show `_bgAnimations`, if there is such a group, and work on the clips and particles directly in it.
    void playBGAnimations();
    void stopBGAnimations();

    /// Bounces the popup in. The first press of its "button" drops it out, and `onGone` runs when it has left.
    void runIntroPopup(Sprite& popup, Callback onGone);
    /// As `runIntroPopup`, but while the popup's "share_button" is on, the press first shares the coins.
    void runEndPopup(Sprite& popup, std::int64_t coins, ShareReason reason, Callback onGone,
                     double dropSeconds = POPUP_MOVE_SECONDS);
    /// Switches the popup's "share_button", if it has one, off for a player who cannot share.
    static void limitShareToggle(Sprite& popup, bool shareToggle);

    LibraryLoader* _library = nullptr;
    Sprite* _bgAnimations = nullptr;  ///< the child "BGAnimations"
    Size _screenSize = DEFAULT_SCREEN_SIZE;
    Callback _endCallback;
    ShareCoinsCallback _shareCoinsCallback;

private:
    void movePopupIn(Sprite& popup, double seconds, Callback onPressed);
    void movePopupOut(Sprite& popup, Callback onGone);

    std::string _introPopupName;
    std::string _endPopupName;
    bool _shouldRemoveUnderlyingScreen = true;
    Tween _popupMove;
};

}  // namespace pellamor
