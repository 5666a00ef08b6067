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
    /// The screens are children of `host`, and the fade covers `bounds`. The popups are scenes of the library.
    SceneSwitcher(Sprite& host, LibraryLoader& library, const Rect& bounds);

    void setBounds(const Rect& bounds);

    /// `onShown` runs when the new screen is in view and its intro popup, if any, has gone.
    void changeScene(IScreen& from, IScreen& to, bool shareToggle, Callback onShown);

private:
    void switchScene(IScreen& from, IScreen& to, Callback onShown);
    void showIntroPopup(IScreen& from, IScreen& to, Callback onShown);
    Sprite& raisePopup(const std::string& sceneName);
    void fadeTo(float alpha, Callback then = nullptr);

    Sprite& _host;
    LibraryLoader& _library;
    Ref<Quad> _fade;
    Tween _fading;
};

}  // namespace pellamor
