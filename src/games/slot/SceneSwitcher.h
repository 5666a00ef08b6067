#pragma once

#include "platform/display/Sprite.h"

namespace pellamor {
class IScreen;
class LibraryLoader;
class Quad;
}  // namespace pellamor

namespace pellamor::slot {

/// Dims a game for its popups, and changes between its screens through black.
class SceneSwitcher : public Owner {
public:
    /// The fade covers `area` of the game. The popups are scenes of the library.
    SceneSwitcher(Sprite& game, const LibraryLoader& library, const Rect& area);

    /// The outgoing screen's end popup, the incoming screen's intro popup, then the switch. `then` runs once the black
    /// has cleared.
    void changeScene(IScreen& from, IScreen& to, bool shareToggle, Callback then);

    /// A popup's scene; null for an empty name, and for a scene that is missing, which is logged.
    Sprite* findPopup(const std::string& name) const;
    /// Puts a popup on top of the game, which dims beneath it.
    void present(Sprite& popup);
    /// Replaces any fade under way. At an alpha of 0 the layer is taken off.
    void fadeScreenTo(float alpha, Callback then = {});

private:
    void showIntroPopup(IScreen& from, IScreen& to, Callback then);
    void switchScene(IScreen& from, IScreen& to, Callback then);

    Sprite& _game;
    const LibraryLoader& _library;
    Ref<Quad> _fade;
    Tween _fading;
};

}  // namespace pellamor::slot
