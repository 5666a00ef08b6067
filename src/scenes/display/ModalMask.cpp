/*
 * A black sheet that starts out transparent and is faded in and out by one shared tween. It
 * listens for resizes and native clicks from construction on, even off the stage, where the click
 * handler lets events pass.
 */
#include "scenes/display/ModalMask.h"

#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/shell/Window.h"

namespace pellamor {

namespace {

// The handler has to run ahead of other click listeners, since stopping an event only holds back
// those not yet called.
constexpr int CLICK_PRIORITY = 1;

}  // namespace

ModalMask::ModalMask(std::string name) : Dimmer(Stage::instance().stageSize(), BLACK) {
    setName(std::move(name));
    setAlpha(0);
    Window::instance().on(Event::RESIZE, this, &ModalMask::coverStage);
    Input::instance().on(Input::CLICK, this, &ModalMask::onNativeClick, CLICK_PRIORITY);
}

void ModalMask::fadeIn(float alpha, double seconds) {
    coverStage();
    Stage::instance().addChild(*this);
    // A pending fade-out would otherwise take the sheet off the stage when it ended.
    _fade.cancel();
    _fade = tween(*this, seconds).alpha(alpha);
}

void ModalMask::fadeOut(double seconds, Callback onGone) {
    _fade.cancel();
    _fade = tween(*this, seconds).alpha(0).then([this, onGone = std::move(onGone)] {
        removeFromParent();
        callIfSet(onGone);
    });
}

void ModalMask::coverStage() {
    setSize(Stage::instance().stageSize());
}

void ModalMask::onNativeClick(Event& event) {
    if (stage()) {
        event.stopImmediatePropagation();
    }
}

}  // namespace pellamor
