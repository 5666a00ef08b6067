#include "frame/game/SceneSwitcher.h"

#include "core/interfaces/IScreen.h"
#include "platform/display/Quad.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor {
namespace {

constexpr double FADE_SECONDS = 0.5;
constexpr float ALPHA_BEHIND_POPUP = 0.5F;

}  // namespace

SceneSwitcher::SceneSwitcher(Sprite& host, LibraryLoader& library, const Rect& bounds)
    : _host(host), _library(library), _fade(make<Quad>(1, 1, BLACK)) {
    _fade->setName("fade");
    _fade->setAlpha(0);
    setBounds(bounds);
}

void SceneSwitcher::setBounds(const Rect& bounds) {
    _fade->setPosition(bounds.topLeft());
    _fade->setScaleX(bounds.width);
    _fade->setScaleY(bounds.height);
}

void SceneSwitcher::changeScene(IScreen& from, IScreen& to, bool shareToggle, Callback onShown) {
    if (!from.hasEndPopup()) {
        switchScene(from, to, std::move(onShown));
        return;
    }
    Sprite& popup = raisePopup(from.getEndPopupName());
    from.showEndPopup(popup, shareToggle, guard([this, &popup, &from, &to, onShown] {
                          _host.removeChild(popup);
                          switchScene(from, to, onShown);
                      }));
}

void SceneSwitcher::switchScene(IScreen& from, IScreen& to, Callback onShown) {
    to.continueAnimationsAndSounds();
    fadeTo(1, [this, &from, &to, onShown = std::move(onShown)] {
        _host.removeChild(from.sprite());
        _host.addChild(to.sprite());
        fadeTo(0, [this, &from, &to, onShown] {
            if (to.hasIntroPopup()) {
                showIntroPopup(from, to, onShown);
            } else {
                callIfSet(onShown);
            }
        });
    });
}

void SceneSwitcher::showIntroPopup(IScreen& from, IScreen& to, Callback onShown) {
    from.holdAnimationsAndSounds();
    Sprite& popup = raisePopup(to.getIntroPopupName());
    to.showIntroPopup(popup, guard([this, &popup, onShown = std::move(onShown)] {
                          _host.removeChild(popup);
                          fadeTo(0);
                          callIfSet(onShown);
                      }));
}

Sprite& SceneSwitcher::raisePopup(const std::string& sceneName) {
    _fade->setAlpha(0);
    fadeTo(ALPHA_BEHIND_POPUP);
    return _host.addChild(_library.scene(sceneName));
}

void SceneSwitcher::fadeTo(float alpha, Callback then) {
    _host.addChild(_fade);
    _fading.cancel();
    _fading = tween(*_fade, FADE_SECONDS).alpha(alpha).then([this, alpha, then = std::move(then)] {
        // Even a clear fade would take the touches.
        if (alpha == 0) {
            _host.removeChild(*_fade);
        }
        callIfSet(then);
    });
}

}  // namespace pellamor
