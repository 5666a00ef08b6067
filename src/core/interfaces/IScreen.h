#pragma once

#include "platform/display/Sprite.h"

#include <string>

namespace pellamor {

/// A sprite that a game can switch to and away from. By default it has no popups and nothing to hold.
class IScreen {
public:
    virtual ~IScreen() = default;

    /// The names of the popups' scenes in the game's library; empty for none.
    virtual void setPopupsName(std::string /*intro*/, std::string /*end*/) {}
    virtual std::string getIntroPopupName() const { return {}; }
    virtual std::string getEndPopupName() const { return {}; }
    virtual bool hasIntroPopup() const { return !getIntroPopupName().empty(); }
    virtual bool hasEndPopup() const { return !getEndPopupName().empty(); }

    /// The game has put the popup on top. The screen fills it, and calls back once the player is done with it.
    virtual void showIntroPopup(Sprite& /*popup*/, Callback /*callback*/) {}
    /// `shareToggle` tells whether the player is logged in to Facebook, and so can share the win.
    virtual void showEndPopup(Sprite& /*popup*/, bool /*shareToggle*/, Callback /*callback*/) {}

    /// The next screen's intro popup is about to cover this one.
    virtual void holdAnimationsAndSounds() {}
    /// A switch to this screen begins.
    virtual void continueAnimationsAndSounds() {}

    /// Whether the screen being left is taken off the display when this one is shown.
    virtual bool shouldRemoveUnderlyingScreen() const = 0;

    Sprite& sprite() { return dynamic_cast<Sprite&>(*this); }
};

}  // namespace pellamor
