/*
 * Chains popups and fades through callbacks: changeScene shows the outgoing screen's end popup,
 * then goes to switchScene, or first to showIntroPopup when the style asks for the intro before
 * the switch. One black quad serves both as the dim under popups and as the curtain of the switch,
 * so a new fade takes over from the last. The steps hold plain references to both screens, which
 * must outlive the whole sequence.
 */
#include "frame/game/SceneSwitcher.h"

#include "core/interfaces/IScreen.h"
#include "platform/display/Quad.h"
#include "platform/log/Logger.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor {
namespace {

constexpr Logger LOG{"SceneSwitcher"};
constexpr double FADE_SECONDS = 0.5;

}  // namespace

SceneSwitcher::SceneSwitcher(Sprite& host, const LibraryLoader& library, const Rect& bounds)
    : SceneSwitcher(host, library, bounds, Style{}) {}

SceneSwitcher::SceneSwitcher(Sprite& host, const LibraryLoader& library, const Rect& bounds, Style style)
    : _host(host), _library(library), _style(style), _fade(make<Quad>(1, 1, BLACK)) {
    _fade->setName("fade");
    _fade->setAlpha(0);
    setBounds(bounds);
}

void SceneSwitcher::setBounds(const Rect& bounds) {
    _fade->setPosition(bounds.topLeft());
    // The quad is made 1 by 1, so its scale is its size: bounds 800 wide give a scale of 800.
    _fade->setScaleX(bounds.width);
    _fade->setScaleY(bounds.height);
}

void SceneSwitcher::changeScene(IScreen& from, IScreen& to, bool shareToggle, Callback onShown) {
    // After the end popup: the intro popup when it comes first, else the switch.
    auto next = [this, &from, &to](Callback onShown) {
        if (_style.introBeforeSwitch) {
            showIntroPopup(from, to, std::move(onShown));
        } else {
            switchScene(from, to, std::move(onShown));
        }
    };
    Sprite* popup = findPopup(from.getEndPopupName());
    if (!popup) {
        next(std::move(onShown));
        return;
    }
    present(*popup);
    from.showEndPopup(*popup, shareToggle, guard([popup, next, onShown = std::move(onShown)] {
        popup->removeFromParent();
        next(onShown);
    }));
}

Sprite* SceneSwitcher::findPopup(const std::string& name) const {
    Sprite* popup = _library.findScene(name);
    if (!popup && !name.empty()) {
        LOG.error("The game has no popup '{0}'", name);
    }
    return popup;
}

void SceneSwitcher::present(Sprite& popup) {
    _fade->setAlpha(0);
    // The fade joins the host before the popup does, so the popup lies above the dim.
    fadeTo(_style.popupDim);
    _host.addChild(popup);
}

void SceneSwitcher::fadeTo(float alpha, Callback then) {
    // Clearing a fade that is already off leaves it off: it would take the touches meanwhile.
    if (alpha > 0 || _fade->parent()) {
        _host.addChild(_fade);
    }
    _fading.cancel();
    _fading = tween(*_fade, FADE_SECONDS).alpha(alpha).then([this, alpha, then = std::move(then)] {
        if (alpha == 0) {
            _fade->removeFromParent();
        }
        callIfSet(then);
    });
}

void SceneSwitcher::switchScene(IScreen& from, IScreen& to, Callback onShown) {
    to.continueAnimationsAndSounds();
    fadeTo(1, [this, &from, &to, onShown = std::move(onShown)] {
        if (!_style.removeOnlyWhenAsked || to.shouldRemoveUnderlyingScreen()) {
            from.sprite().removeFromParent();
        }
        _host.addChild(to.sprite());
        // The fade is still on the host here, so fadeTo adds it again, above the screen just
        // added; the new screen is first seen through black.
        fadeTo(0, [this, &from, &to, onShown] {
            // The check comes first because showIntroPopup answers a missing popup with
            // switchScene, which would lead straight back here.
            if (!_style.introBeforeSwitch && findPopup(to.getIntroPopupName())) {
                showIntroPopup(from, to, onShown);
            } else {
                callIfSet(onShown);
            }
        });
    });
}

void SceneSwitcher::showIntroPopup(IScreen& from, IScreen& to, Callback onShown) {
    Sprite* popup = findPopup(to.getIntroPopupName());
    if (!popup) {
        switchScene(from, to, std::move(onShown));
        return;
    }
    from.holdAnimationsAndSounds();
    present(*popup);
    to.showIntroPopup(*popup, guard([this, popup, &from, &to, onShown = std::move(onShown)] {
        popup->removeFromParent();
        if (_style.introBeforeSwitch) {
            // The dim is still up, so the fade to black goes on from it, by default from 0.5 to 1.
            switchScene(from, to, onShown);
        } else {
            // The new screen is in view already; its game goes on as the dim clears.
            fadeTo(0);
            callIfSet(onShown);
        }
    }));
}

}  // namespace pellamor
