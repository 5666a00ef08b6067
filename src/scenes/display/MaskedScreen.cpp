/*
 * Moves chosen elements from their parents to a layer above a dimming mask, and later moves them
 * back. focusElement raises mask and layer, lifts the element, cuts a hole at its place and may
 * add a hint and a trigger listener. Each lift leaves a record in _elements, from which close
 * restores the parent, position and scale.
 */
#include "scenes/display/MaskedScreen.h"

#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "scenes/display/ModalMask.h"
#include "scenes/display/WidgetHelpers.h"

namespace pellamor {

namespace {

constexpr float DIM_ALPHA = 0.6F;
constexpr double FADE_SECONDS = 0.5;
constexpr float HINT_HEIGHT = 100;
constexpr float HINT_FONT_SIZE = 40;

}  // namespace

MaskedScreen& MaskedScreen::getInstance() {
    return service<MaskedScreen>();
}

MaskedScreen::MaskedScreen() : _mask(make<ModalMask>("spotlight_mask")), _topLayer(make<Sprite>()) {
    _topLayer->setName("spotlight");
}

void MaskedScreen::focusElement(DisplayObject* element, const std::string& hint, bool listenTrigger) {
    // Mask first, layer second: each goes on top of the stage, and the layer has to end up above
    // the mask.
    _mask->fadeIn(DIM_ALPHA, FADE_SECONDS);
    Stage::instance().addChild(_topLayer);
    if (!element || !element->parent()) {
        throw std::invalid_argument("The spotlight needs an element that is on the display list");
    }
    // Lifting it twice would record the top layer as its parent and lose the way back.
    if (element->parent() == _topLayer.get()) {
        return;
    }

    lift(*element);
    const Rect area = element->globalBounds();
    _mask->cutHole(area);
    if (!hint.empty()) {
        showHint(hint, area);
    }
    if (listenTrigger) {
        element->on(Event::TRIGGERED, this, &MaskedScreen::close);
    }
}

void MaskedScreen::close() {
    // The list is emptied before the first element goes back, so a nested call to close would find
    // nothing to restore twice.
    for (const Element& record : std::exchange(_elements, {})) {
        putBack(record);
    }
    _topLayer->removeChildren();
    _mask->clearHoles();
    // The layer stays until the fade ends. A focusElement in the meantime calls the fade-out off,
    // and with it this removal.
    _mask->fadeOut(FADE_SECONDS, guard([this] { _topLayer->removeFromParent(); }));
}

void MaskedScreen::lift(DisplayObject& element) {
    Sprite& parent = *element.parent();
    // Recorded before the lines below overwrite the position and scale.
    _elements.push_back({refTo(element), refTo(parent), element.position(), {element.scaleX(), element.scaleY()}});

    // Read while the element is still in its old parent. With that parent at (300, 100) and scale
    // 2, an element at (10, 20) moves to (320, 140) with its scale doubled, and so looks unchanged
    // on screen.
    const Point scale = globalScale(element);
    element.setPosition(parent.localToGlobal(element.position()));
    element.setScaleX(scale.x);
    element.setScaleY(scale.y);
    _topLayer->addChild(element);
}

void MaskedScreen::putBack(const Element& record) {
    DisplayObject& element = *record.element;
    // Its screen may have closed while it was lifted; it then goes the way its siblings went.
    if (record.parent->isDisposed() || element.isDisposed()) {
        element.dispose();
        return;
    }
    // Otherwise a later trigger in the restored element would still call close.
    element.off(Event::TRIGGERED, this);
    element.setPosition(record.position);
    element.setScaleX(record.scale.x);
    element.setScaleY(record.scale.y);
    record.parent->addChild(element);
}

void MaskedScreen::showHint(const std::string& hint, const Rect& above) {
    TextField& field = _topLayer->addChild(
        makeOverlayText({above.width, HINT_HEIGHT}, "AmericanPurposeFont", HINT_FONT_SIZE, "dark_green_thin_style"));
    field.setName("hint");
    field.setText(hint);
    field.setPosition({above.x, above.bottom()});
}

}  // namespace pellamor
