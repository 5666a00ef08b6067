/*
 * Runs a switch as a chain of callbacks around one black quad on the host. A plain switch fades to
 * black, swaps the two sprites and lifts the curtain again. Popups use the same quad at half
 * strength to dim the screen behind them. The caller's callback is handed from step to step and
 * runs last.
 */
#include "games/blackjack/ScreenFader.h"

#include "platform/display/Quad.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor::blackjack {
namespace {

constexpr double FADE_SECONDS = 0.5;
constexpr float POPUP_DIMMING = 0.5F;

}  // namespace

ScreenFader::ScreenFader(Sprite& host, LibraryLoader& library, std::function<bool()> canShare)
    : _host(host), _library(library), _canShare(std::move(canShare)), _fade(make<Quad>(1, 1, BLACK)) {
    _fade->setName("fade");
    _fade->setAlpha(0);
}

// Until this is called the quad measures 1 by 1.
void ScreenFader::cover(Size size) {
    _fade->setSize(size);
}

// The steps that follow hold both screens by reference, so both must outlive the switch.
void ScreenFader::changeScene(IScreen& from, IScreen& to, Callback callback) {
    if (from.hasEndPopup()) {
        showEndPopup(from, to, std::move(callback));
    } else {
        switchScene(from, to, std::move(callback));
    }
}

void ScreenFader::switchScene(IScreen& from, IScreen& to, Callback callback) {
    // The new screen may have been held earlier, when a popup covered it, so it is set going again
    // before it shows.
    to.continueAnimationsAndSounds();
    const Callback arrive = [this, &from, &to, callback = std::move(callback)] {
        if (to.hasIntroPopup()) {
            showIntroPopup(from, to, callback);
        } else {
            callIfSet(callback);
        }
    };
    // The sprites change places only once the quad is fully black, which hides the swap.
    fadeScreenTo(1, [this, &from, &to, arrive] {
        from.sprite().removeFromParent();
        _host.addChild(to.sprite());
        liftCurtain(arrive);
    });
}

void ScreenFader::showIntroPopup(IScreen& from, IScreen& to, Callback callback) {
    Sprite& popup = openPopup(from, to.getIntroPopupName());
    to.showIntroPopup(popup, guard([this, &popup, callback = std::move(callback)] {
                          popup.removeFromParent();
                          liftCurtain();
                          callIfSet(callback);
                      }));
}

void ScreenFader::showEndPopup(IScreen& from, IScreen& to, Callback callback) {
    Sprite& popup = openPopup(from, from.getEndPopupName());
    from.showEndPopup(popup, _canShare(), guard([this, &from, &to, &popup, callback = std::move(callback)] {
                          popup.removeFromParent();
                          if (to.hasIntroPopup()) {
                              showIntroPopup(from, to, callback);
                          } else {
                              // The quad is still up from the popup, so this fade goes on from the
                              // dimming to full black.
                              switchScene(from, to, callback);
                          }
                      }));
}

// The dimming starts from clear, whatever the last fade left. The popup is added after the quad
// and so lies above it, while the quad lies above the held screen.
Sprite& ScreenFader::openPopup(IScreen& covered, const std::string& name) {
    _fade->setAlpha(0);
    fadeScreenTo(POPUP_DIMMING);
    covered.holdAnimationsAndSounds();
    return _host.addChild(_library.scene(name));
}

void ScreenFader::fadeScreenTo(float alpha, Callback then) {
    // Cancelling first keeps two fades from pulling at the same alpha. Adding the quad again puts
    // it over what the host shows.
    cancelTweens(*_fade);
    tween(_host.addChild(_fade), FADE_SECONDS).alpha(alpha).then(std::move(then));
}

void ScreenFader::liftCurtain(Callback then) {
    fadeScreenTo(0, [this, then = std::move(then)] {
        // A clear quad left on the host would still take touches. It goes before the callback
        // runs, so the callback can start another switch.
        _fade->removeFromParent();
        callIfSet(then);
    });
}

}  // namespace pellamor::blackjack
