/*
 * Loads popups from libraries, pops them in above a single mask and tells the game when to stop
 * and go on. `openScene` loads and prepares a scene, `addOnceUploaded` holds it back while sheets
 * are queued for the GPU, and `addPopup` puts it on display. `_shown` lists the displayed popups
 * from bottom to top and `_uploading` those still held back; a popup leaves the second when it
 * enters the first. The game may go on only when `_shown` is empty, so removals update that list
 * before they call `resumeGame`.
 */
#include "frame/root/PopupHost.h"

#include "core/AppState.h"
#include "core/sounds/SoundManager.h"
#include "frame/root/GameHost.h"
#include "frame/root/RootLibraries.h"
#include "platform/Runtime.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/render/UploadsAhead.h"
#include "platform/text/TextField.h"
#include "scenes/display/LoaderIcon.h"
#include "services/analytics/Analytics.h"

#include <algorithm>

namespace pellamor {
namespace {

constexpr float MASK_ALPHA = 0.6F;
constexpr double SHOW_SECONDS = 0.5;
constexpr double HIDE_SECONDS = 0.3;
constexpr double INACTIVE_RETRY_SECONDS = 1;
constexpr float STAGE_SHARE = 0.95F;
constexpr int CLICK_PRIORITY = 1;
/// Ahead of the web lobby, which keeps the event from later listeners.
constexpr int RESIZE_PRIORITY = 1;

float fittingScale(const Sprite& popup) {
    return PopupHost::fitScale(Stage::instance().stageSize(), popup.localBounds().size());
}

/// Paints nothing, and queues the sheet of everything it would draw. Text is left out, as it draws at the scale of the
/// frame, which this does not know.
class SheetsAhead final : public Painter {
public:
    explicit SheetsAhead(UploadsAhead& ahead) : _ahead(ahead) {}

    void paint(DisplayObject& child) override {
        if (child.visible() && !dynamic_cast<TextField*>(&child)) {
            child.render(*this);
        }
    }
    void fill(const Rect&, Color) override {}
    void draw(const Texture& texture, const Rect&, Color, Smoothing) override { _ahead.add(texture); }
    void drawQuads(const Texture& texture, std::span<const Vertex>, Smoothing, Blending) override {
        _ahead.add(texture);
    }
    void pushClip(const Rect&) override {}
    void popClip() override {}
    const Matrix& transform() const override { return _transform; }

private:
    UploadsAhead& _ahead;
    Matrix _transform;
};

}  // namespace

PopupHost::PopupHost(Sprite& root, RootLibraries& libraries, GameHost& games)
    : _root(root), _libraries(libraries), _games(games), _mask(make<Quad>(1, 1, BLACK)) {
    _mask->setName("popup_mask");
    _mask->setAlpha(0);
    _mask->setSize(Stage::instance().stageSize());
    Stage::instance().on(Event::RESIZE, this, &PopupHost::onStageResize, RESIZE_PRIORITY);
    Input::instance().on(Input::CLICK, this, &PopupHost::blockClick, CLICK_PRIORITY);
}

// Height decides unless the result would be too wide. On a 1000 by 600 stage, a 500 by 400 popup
// gets 600 / 400 * 0.95 = 1.425 and is 712.5 wide, which fits. An 800 by 400 one would be 1140
// wide, so it gets 1000 / 800 * 0.95 = 1.1875 instead and is 950 wide. The popup's sides are
// divisors and must not be zero.
float PopupHost::fitScale(Size stage, Size popup) {
    const float byHeight = stage.height / popup.height * STAGE_SHARE;
    return popup.width * byHeight > stage.width ? stage.width / popup.width * STAGE_SHARE : byHeight;
}

void PopupHost::openScene(Opening opening, std::function<Sprite&(LibraryLoader&)> prepare) {
    // Nothing is loaded on this path, so `prepare` does not run again, no view is tracked and the
    // popup keeps the callbacks it has.
    if (Sprite* shown = shownFrom(opening.fileName)) {
        addPopup(*shown);
        return;
    }
    if (opening.holdsGameWhileLoading) {
        holdGame();
    }
    const auto use = [this, opening, prepare = std::move(prepare)](LibraryLoader& library) -> Sprite& {
        // First, since a popup may put it up again for a request of its own.
        if (opening.spinner == Spinner::Host) {
            LoaderIcon::getInstance().finishLoading();
        }
        Sprite& popup = prepare(library);
        // `prepare` may already have closed the popup, for instance when it found nothing to show.
        // Such a popup is neither remembered, shown nor tracked.
        if (!popup.isDisposed()) {
            _opened.insert_or_assign(opening.fileName, refTo(popup));
            addOnceUploaded(popup);
            if (!opening.isViewedWhenAsked) {
                Analytics::trackView(opening.view);
            }
        }
        return popup;
    };
    const auto onFailed = [this, then = opening.onFailed] {
        // Ends the hold taken before loading; with another popup on display the game stays
        // stopped.
        resumeGame();
        callIfSet(then);
    };
    if (opening.isViewedWhenAsked) {
        Analytics::trackView(opening.view);
    }
    _libraries.load({.fileName = opening.fileName, .use = use, .onFailed = guard(onFailed)});
}

void PopupHost::addOnceUploaded(Sprite& popup) {
    UploadsAhead& ahead = UploadsAhead::instance();
    // Walks the popup's display tree without drawing, which leaves its sheets in the queue that is
    // asked next.
    SheetsAhead(ahead).paint(popup);
    if (!ahead.isWaiting()) {
        addPopup(popup);
        return;
    }
    _uploading.push_back(refTo(popup));
    awaitUploads();
}

void PopupHost::awaitUploads() {
    // One watch serves all popups held back. It sets itself again with no delay until the queue is
    // empty, then adds them in the order they came, so a popup queued later also keeps the earlier
    // ones waiting.
    _uploadWatch.cancel();
    _uploadWatch = DelayedCall(Runtime::current().timers(), lifeline(), 0, [this] {
        if (UploadsAhead::instance().isWaiting()) {
            awaitUploads();
            return;
        }
        // The list is emptied before the loop because `addPopup` erases from `_uploading`, which
        // would invalidate an iteration over it. Entries are weak, so popups that have gone in the
        // meantime are skipped.
        for (const auto& waiting : std::exchange(_uploading, {})) {
            if (const Ref<Sprite> popup = waiting.lock(); popup && !popup->isDisposed()) {
                addPopup(*popup);
            }
        }
    });
}

void PopupHost::addPopup(Sprite& popup) {
    // Keeps the upload watch from adding the popup a second time.
    std::erase_if(_uploading, [&](const auto& waiting) { return waiting.lock().get() == &popup; });
    holdGame();
    _maskTween.cancel();
    _maskTween = tween(*_mask, SHOW_SECONDS).alpha(MASK_ALPHA);
    // The mask goes on before the popup, which leaves it above the older popups and below this
    // one.
    _root.addChild(_mask);
    _root.addChild(popup);
    // Erasing first keeps each popup in the list once, at the position of its latest showing.
    std::erase(_shown, refTo(popup));
    _shown.push_back(refTo(popup));

    cancelTweens(popup);
    popup.setPosition(Stage::instance().stageCentre());
    popup.setScale(0);
    tween(popup, SHOW_SECONDS).scale(fittingScale(popup)).ease(Ease::OutBack);
    playEffect("popup_standard_snd");
}

void PopupHost::removePopup(Sprite& popup) {
    if (!isAppActivated()) {
        // The captured reference keeps the popup alive until the retry. Retries go on each second
        // until the app is active; by then another close may have disposed the popup, hence the
        // check below.
        delay(INACTIVE_RETRY_SECONDS, [this, held = refTo(popup)] { removePopup(*held); });
        return;
    }
    if (!popup.isDisposed()) {
        takeOff(popup);
        _libraries.release(popup);
    }
}

void PopupHost::closeGeneralPopup(Sprite& popup) {
    // Taken from the list here and not just in `takeOff`, which may run much later. Otherwise the
    // popup would still count as covering the game when `resumeGame` asks.
    std::erase(_shown, refTo(popup));
    removePopup(popup);
    resumeGame();
}

void PopupHost::hidePopup(Sprite& popup) {
    if (!isAppActivated()) {
        delay(INACTIVE_RETRY_SECONDS, [this, held = refTo(popup)] { hidePopup(*held); });
        return;
    }
    takeOff(popup);
}

void PopupHost::holdGame() {
    _games.openExternalPopup();
}

void PopupHost::resumeGame() {
    if (_shown.empty()) {
        _games.closeExternalPopup();
    }
}

Sprite* PopupHost::shownFrom(const std::string& fileName) const {
    const auto opened = _opened.find(fileName);
    const Ref<Sprite> popup = opened == _opened.end() ? nullptr : opened->second.lock();
    const bool waiting = std::ranges::any_of(_uploading, [&](const auto& held) { return held.lock() == popup; });
    // `popup` must be tested first: when it is null, expired entries in `_uploading` lock to null
    // as well and make `waiting` true.
    return popup && (waiting || std::ranges::find(_shown, popup) != _shown.end()) ? popup.get() : nullptr;
}

void PopupHost::takeOff(Sprite& popup) {
    std::erase_if(_uploading, [&](const auto& waiting) { return waiting.lock().get() == &popup; });
    std::erase(_shown, refTo(popup));
    popup.removeFromParent();
    // With A, B and C shown, taking off C moves the mask and then B to the top, so A stays dimmed
    // beneath them. After the last popup the mask fades out and leaves the display only when the
    // fade ends.
    if (_shown.empty()) {
        _maskTween.cancel();
        _maskTween = tween(*_mask, HIDE_SECONDS).alpha(0).then([this] { _mask->removeFromParent(); });
    } else {
        _root.addChild(_mask);
        _root.addChild(_shown.back());
    }
    resumeGame();
}

void PopupHost::onStageResize() {
    _mask->setSize(Stage::instance().stageSize());
    for (const auto& popup : _shown) {
        // A popup still popping in would go on towards the scale for the old stage size, so its
        // tween is dropped and it jumps to the final place and scale.
        cancelTweens(*popup);
        popup->setPosition(Stage::instance().stageCentre());
        popup->setScale(fittingScale(*popup));
    }
}

void PopupHost::blockClick(Event& event) {
    // The mask's parent is the test, so clicks stay blocked through the fade-out as well, until
    // the mask has been removed.
    if (_mask->parent()) {
        event.stopImmediatePropagation();
    }
}

}  // namespace pellamor
