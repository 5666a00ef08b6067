/*
 * Leads from one screen to another in up to three steps: the old screen's end popup, the new
 * screen's intro popup, and a fade through black during which the screens are exchanged. A missing
 * popup skips its step. One black quad serves both to dim the game behind a popup and to hide the
 * exchange. Both screens are held by reference across the callbacks, so they have to outlive the
 * change.
 */
#include "games/slot/SceneSwitcher.h"

#include "core/interfaces/IScreen.h"
#include "platform/display/Quad.h"
#include "platform/log/Logger.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor::slot {
namespace {

constexpr Logger LOG{"SceneSwitcher"};
constexpr double FADE_SECONDS = 0.5;
constexpr float DIMMED = 0.75F;

}  // namespace

SceneSwitcher::SceneSwitcher(Sprite& game, const LibraryLoader& library, const Rect& area)
    : _game(game), _library(library), _fade(make<Quad>(area.width, area.height, BLACK)) {
    _fade->setName("fade");
    _fade->setPosition(area.topLeft());
    _fade->setAlpha(0);
}

void SceneSwitcher::changeScene(IScreen& from, IScreen& to, bool shareToggle, Callback then) {
    Sprite* popup = findPopup(from.getEndPopupName());
    if (!popup) {
        showIntroPopup(from, to, std::move(then));
        return;
    }
    present(*popup);
    from.showEndPopup(*popup, shareToggle, guard([this, popup, &from, &to, then = std::move(then)] {
        popup->removeFromParent();
        showIntroPopup(from, to, then);
    }));
}

Sprite* SceneSwitcher::findPopup(const std::string& name) const {
    Sprite* popup = _library.findScene(name);
    // An empty name means that no popup is wanted and is not logged. In both cases the change goes
    // on without one.
    if (!popup && !name.empty()) {
        LOG.error("The game has no popup '{0}'", name);
    }
    return popup;
}

void SceneSwitcher::present(Sprite& popup) {
    _fade->setAlpha(0);
    // The quad is added before the popup, so it dims the game but not the popup.
    _game.addChild(_fade);
    fadeScreenTo(DIMMED);
    _game.addChild(popup);
}

void SceneSwitcher::fadeScreenTo(float alpha, Callback then) {
    // Only one fade may drive the quad's opacity at a time.
    _fading.cancel();
    _fading = tween(*_fade, FADE_SECONDS).alpha(alpha).then([this, alpha, then = std::move(then)] {
        // A fully transparent quad is taken off the game; it is added again for the next fade.
        if (alpha == 0) {
            _fade->removeFromParent();
        }
        callIfSet(then);
    });
}

void SceneSwitcher::showIntroPopup(IScreen& from, IScreen& to, Callback then) {
    Sprite* popup = findPopup(to.getIntroPopupName());
    if (!popup) {
        switchScene(from, to, std::move(then));
        return;
    }
    from.holdAnimationsAndSounds();
    present(*popup);
    to.showIntroPopup(*popup, guard([this, popup, &from, &to, then = std::move(then)] {
        popup->removeFromParent();
        switchScene(from, to, then);
    }));
}

void SceneSwitcher::switchScene(IScreen& from, IScreen& to, Callback then) {
    to.continueAnimationsAndSounds();
    // Needed here too, since without popups the quad is not on the game yet. The fade starts from
    // the present opacity: 0.75 after a completed dimming, otherwise 0.
    _game.addChild(_fade);
    fadeScreenTo(1, [this, &from, &to, then = std::move(then)] {
        if (to.shouldRemoveUnderlyingScreen()) {
            from.sprite().removeFromParent();
        }
        _game.addChild(to.sprite());
        // Added again so that it lies over the new screen, which then emerges from black. `then`
        // runs once that fade is over.
        _game.addChild(_fade);
        fadeScreenTo(0, then);
    });
}

}  // namespace pellamor::slot
