/*
 * Shows one background image and swaps the nine-slice textures on it as the button is pressed,
 * released or disabled. The setters store a state, while show() settles which textures really go
 * on the image. Call init once the up state is set, since it makes any missing background and
 * fills the other states from the up state.
 */
#include "scenes/display/Scale9Button.h"

#include "platform/text/TextField.h"

namespace pellamor {

void Scale9Button::init() {
    if (!_upState) {
        throw std::invalid_argument("Texture cannot be null");
    }
    if (!_background) {
        setBackground(_upState);
    }
    // The flags are taken before the gaps are filled below, so they still tell whether the down
    // and disabled states were supplied.
    activate(*_background, static_cast<bool>(_downState), static_cast<bool>(_disabledState));
    if (!_downState) {
        _downState = _upState;
    }
    if (!_disabledState) {
        _disabledState = _upState;
    }
    _textBounds = {0, 0, _background->width(), _background->height()};
}

void Scale9Button::setBackground(const SlicedTexture& textures) {
    const Ref<SlicedImage> previous = std::exchange(_background, make<SlicedImage>(textures));
    // A first background is only stored; a replacement goes in at index 0, beneath the other
    // contents.
    if (previous && previous->parent()) {
        previous->dispose();
        _contents->addChildAt(_background, 0);
    }
}

void Scale9Button::setUpState(SlicedTexture textures) {
    if (textures == _upState) {
        return;
    }
    _upState = std::move(textures);
    if (!isPressed()) {
        show(_upState);
    }
}

void Scale9Button::setDownState(SlicedTexture textures) {
    _downState = std::move(textures);
    if (isPressed()) {
        show(_downState);
    }
}

void Scale9Button::setDisabledState(SlicedTexture textures) {
    if (textures != _disabledState) {
        _disabledState = std::move(textures);
        adoptDisabledState(static_cast<bool>(_disabledState));
    }
}

void Scale9Button::setFontStyle(TextFilters filters) {
    _fontStyle = std::move(filters);
    // An empty list is stored but leaves the field's present filters in place.
    if (textField() && !_fontStyle.empty()) {
        textField()->setTextFilters(_fontStyle);
    }
}

void Scale9Button::show(const SlicedTexture& textures) {
    // An empty state falls back on the up state, and without a background or an up state nothing
    // changes.
    const SlicedTexture& shown = textures ? textures : _upState;
    if (_background && shown) {
        _background->setTextures(shown);
    }
}

void Scale9Button::showPressed() {
    show(_downState);
}

void Scale9Button::showAtRest() {
    show(enabled() ? _upState : _disabledState);
}

Size Scale9Button::backgroundSize() const {
    return _background->bounds().size();
}

}  // namespace pellamor
