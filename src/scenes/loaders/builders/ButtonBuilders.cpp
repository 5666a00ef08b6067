/*
 * Builds the three kinds of button from scene items. Each builder reads the textures of the
 * button's states, sets them on a new button, applies the keys shared by containers and adds the
 * optional icon and label, which are items of their own. The kinds differ in what they make of the
 * textures: plain ones, nine-slice ones, or an image for each state. The order of the steps varies
 * between the builders, and some steps read what earlier ones have set.
 */
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "scenes/display/Button.h"
#include "scenes/display/Scale9Button.h"
#include "scenes/display/TamselButton.h"
#include "scenes/loaders/builders/Builders.h"

#include <fmt/format.h>

namespace pellamor {

namespace {

// buildButton() and buildTamselButton() give the label this name, whatever its own item calls it.
constexpr const char* LABEL_NAME = "buttonTextField";

struct States {
    Texture up;
    Texture down;
    Texture disabled;
};

// Without a "disabledTexture" the up texture stands in for it. The down texture has no such
// fallback.
States readStates(const SceneItem& item) {
    const Texture up = item.localizedTexture("upTexture");
    const bool hasDisabled = !item.text("disabledTexture").empty();
    return {up, item.localizedTexture("downTexture"), hasDisabled ? item.localizedTexture("disabledTexture") : up};
}

/// The clear texture of a button that is only a place to touch; none for any other button.
Texture readBlank(const SceneItem& item) {
    // For example, an "upTexture" of "blank" with a width of 80 and a height of 40 gives a clear
    // texture of 80 by 40.
    return item.text("upTexture") == "blank" ? Texture::empty(item.number("width"), item.number("height")) : Texture();
}

/// Null when the button has no such part.
template <class T>
Ref<T> buildPart(const SceneItem& button, std::string_view key, std::string_view type) {
    auto part = button.sub(key).buildAs<T>(type);
    // A null part alone may just mean that the key is left out. With the key there, it means an
    // item of another type or one that builds nothing, which is an error in the descriptor.
    if (!part && button.has(key)) {
        throw JsonError(fmt::format("'{}' must be an item of type {}", key, type));
    }
    return part;
}

void addIconAndLabel(const SceneItem& item, BaseButton& button) {
    if (auto icon = buildPart<Image>(item, "icon", "image")) {
        button.setIcon(std::move(icon));
    }
    if (auto label = buildPart<TextField>(item, "textField", "textfield")) {
        // Without "textBounds" the button keeps the bounds it has.
        button.setTextBounds(item.rect("textBounds").value_or(button.textBounds()));
        button.setTextField(std::move(label));
    }
}

Ref<DisplayObject> buildButton(const SceneItem& item) {
    const Texture blank = readBlank(item);
    // A blank button uses the one clear texture for all three states, and its "downTexture" and
    // "disabledTexture" are not read.
    const States states = blank ? States{blank, blank, blank} : readStates(item);
    auto button = make<Button>();
    button->setUpState(states.up);
    button->setDownState(states.down);
    button->setDisabledState(states.disabled);
    button->setBackground(states.up);
    item.apply("action", *button, &Button::setAction);
    item.apply("togglable", *button, &Button::setTogglable);
    item.apply("toggled", *button, &Button::setToggled);
    item.apply("width", *button, &Button::setWidth);
    item.apply("height", *button, &Button::setHeight);
    item.apply("fontAlphaWhenDisabled", *button, &Button::setFontAlphaWhenDisabled);
    button->setColor(item.hexColor("color", WHITE));
    button->setSound(item.text("sound"));
    button->init();
    addIconAndLabel(item, *button);
    // Read back from the button, since addIconAndLabel() has moved the label into it. It is null
    // for a button without a label.
    if (TextField* label = button->textField()) {
        label->setName(LABEL_NAME);
    }
    applyContainerKeys(item, *button);
    return button;
}

// A side of 0 counts as not given and is left as it is: a size of 200 by 0 changes the width
// alone. The color is left alone too when the item names none.
void shapeBackground(const SceneItem& item, SlicedImage& background) {
    const Size size = item.size();
    if (size.width != 0) {
        background.setWidth(size.width);
    }
    if (size.height != 0) {
        background.setHeight(size.height);
    }
    if (!item.text("color").empty()) {
        background.setColor(item.hexColor("color"));
    }
}

Ref<DisplayObject> buildScale9Button(const SceneItem& item) {
    // Read first, so that an item without a grid throws before a button is made.
    const Rect grid = readScale9(item);
    const States states = readStates(item);
    auto button = make<Scale9Button>();
    button->setBackground(SlicedTexture::nine(states.up, grid));
    button->setUpState(SlicedTexture::nine(states.up, grid));
    button->setDownState(SlicedTexture::nine(states.down, grid));
    button->setDisabledState(SlicedTexture::nine(states.disabled, grid));
    button->setSound(item.text("sound"));
    // mbackground() is dereferenced, so the button must have its background by now.
    shapeBackground(item, *button->mbackground());
    applyContainerKeys(item, *button);
    button->init();
    addIconAndLabel(item, *button);
    item.apply("text", *button, &Scale9Button::setText);
    return button;
}

// A state whose texture is empty gets no skin. A blank button gets the up skin alone, and its
// other textures are not read.
void addSkins(const SceneItem& item, TamselButton& button) {
    const auto addSkin = [&button](ButtonState state, const Texture& texture) {
        if (texture) {
            button.setSkin(state, make<Image>(texture));
        }
    };
    if (const Texture blank = readBlank(item)) {
        addSkin(ButtonState::Up, blank);
        return;
    }
    const States states = readStates(item);
    addSkin(ButtonState::Up, states.up);
    addSkin(ButtonState::Down, states.down);
    addSkin(ButtonState::Hover, item.localizedTexture("hoverTexture"));
    addSkin(ButtonState::Disabled, states.disabled);
}

// Without "textBounds" the label keeps its own position and takes the size of the up skin: a label
// at (4, 6) with a skin of 120 by 50 gets the box (4, 6, 120, 50).
Rect labelBox(const SceneItem& item, const TamselButton& button, const TextField& label) {
    if (const auto box = item.rect("textBounds")) {
        return *box;
    }
    const DisplayObject* skin = button.skin(ButtonState::Up);
    if (!skin) {
        throw JsonError("A label needs 'textBounds' or an 'upTexture' to take its size from");
    }
    return {label.x(), label.y(), skin->width(), skin->height()};
}

Ref<DisplayObject> buildTamselButton(const SceneItem& item) {
    auto button = make<TamselButton>();
    button->setUseHandCursor(true);
    // The skins come before the label, because labelBox() may need the size of the up skin.
    addSkins(item, *button);
    applyContainerKeys(item, *button);
    if (auto icon = buildPart<Image>(item, "icon", "image")) {
        button->setUpIcon(std::move(icon));
    }
    if (auto label = buildPart<TextField>(item, "textField", "textfield")) {
        const Rect box = labelBox(item, *button, *label);
        label->setPosition(box.topLeft());
        label->setSize(box.size());
        label->setName(LABEL_NAME);
        button->setTextField(std::move(label));
    }
    item.apply("clickSound", *button, &TamselButton::setClickSound);
    item.apply("hoverSound", *button, &TamselButton::setHoverSound);
    return button;
}

}  // namespace

void registerButtonBuilders(ItemTypes& types) {
    types.add("button", buildButton);
    types.add("scale9button", buildScale9Button);
    types.add("tamselbutton", buildTamselButton);
}

}  // namespace pellamor
