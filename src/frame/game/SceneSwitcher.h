#pragma once

#include "platform/Geometry.h"
#include "platform/Owner.h"

#include <string>

namespace pellamor {

class IScreen;
class LibraryLoader;
class Quad;
class Sprite;

/// Swaps a game's screens behind a fade to black, with the end popup of the one and the intro popup of the other.
class SceneSwitcher : public Owner {
public:
    /// How a game's screens take turns.
    struct Style {
        /// How dark the game gets under a popup.
        float popupDim = 0.5F;
        /// The intro popup shows over the outgoing screen before the switch, rather than over the incoming one after.
        bool introBeforeSwitch = false;
        /// The outgoing screen leaves only when the incoming one asks it to, rather than always.
        bool removeOnlyWhenAsked = false;
    };

    /// The screens are children of `host`, and the fade covers `bounds`. The popups are scenes of the library.
    SceneSwitcher(Sprite& host, const LibraryLoader& library, const Rect& bounds);
    SceneSwitcher(Sprite& host, const LibraryLoader& library, const Rect& bounds, Style style);

    void setBounds(const Rect& bounds);

    /// `onShown` runs when the new screen is in view and its intro popup, if any, has gone.
    void changeScene(IScreen& from, IScreen& to, bool shareToggle, Callback onShown);

    /// A popup's scene; null for an empty name, and for a scene that is missing, which is logged.
    Sprite* findPopup(const std::string& name) const;
    /// Puts a popup on top of the game, which dims beneath it.
    void present(Sprite& popup);
    /// Replaces any fade under way. At an alpha of 0 the layer is taken off, since even a clear one takes touches.
    void fadeTo(float alpha, Callback then = nullptr);

private:
    void switchScene(IScreen& from, IScreen& to, Callback onShown);
    void showIntroPopup(IScreen& from, IScreen& to, Callback onShown);

    Sprite& _host;
    const LibraryLoader& _library;
    Style _style;
    Ref<Quad> _fade;
    Tween _fading;
};

}  // namespace pellamor
