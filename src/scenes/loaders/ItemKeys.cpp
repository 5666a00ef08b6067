/*
 * Applies the keys of a scene item to display objects in three flavours: containers, simple
 * pictures and text fields. The small helpers above each set one group of keys, and the public
 * functions call them in a fixed order. Containers also build their children here, so applying one
 * item's keys can work through a whole tree. Absent keys are not treated alike: some leave the
 * object's value, others set a default.
 */
#include "scenes/loaders/ItemKeys.h"

#include "platform/text/TextField.h"
#include "scenes/display/TTFStyles.h"
#include "scenes/display/effects/BlinkEffect.h"
#include "scenes/display/effects/BrightEffect.h"
#include "scenes/display/effects/PlayOftenEffect.h"
#include "scenes/display/effects/VisualEffects.h"
#include "scenes/loaders/PercentLayout.h"

namespace pellamor {

namespace {

// The match is exact and case-sensitive; a word that is not listed gives the fallback.
template <class Value>
Value pick(const std::string& word, std::initializer_list<std::pair<std::string_view, Value>> choices, Value fallback) {
    const auto found = std::ranges::find(choices, word, &std::pair<std::string_view, Value>::first);
    return found == choices.end() ? fallback : found->second;
}

AutoSize readAutoSize(const SceneItem& item) {
    return pick(item.text("autoSize"),
                {{"horizontal", AutoSize::Horizontal},
                 {"vertical", AutoSize::Vertical},
                 {"both", AutoSize::Both},
                 {"bothDirections", AutoSize::Both}},
                AutoSize::None);
}

void applyPosition(const SceneItem& item, DisplayObject& object) {
    item.apply("x", object, &DisplayObject::setX);
    item.apply("y", object, &DisplayObject::setY);
}

// A missing pivot keeps the object's own, but a missing scale sets 1 and drops whatever scale the
// object had.
void applyPivotAndScale(const SceneItem& item, DisplayObject& object) {
    object.setPivot({item.number("pivotX", object.pivot().x), item.number("pivotY", object.pivot().y)});
    object.setScaleX(item.number("scaleX", 1));
    object.setScaleY(item.number("scaleY", 1));
}

void applyRotation(const SceneItem& item, DisplayObject& object) {
    if (item.has("rotation")) {
        // The item holds degrees: 90 becomes about 1.571.
        object.setRotation(radians(item.number("rotation")));
    }
}

void applyPresence(const SceneItem& item, DisplayObject& object) {
    item.apply("alpha", object, &DisplayObject::setAlpha);
    item.apply("touchable", object, &DisplayObject::setTouchable);
    // Without the key the object is made visible, even if it was hidden before.
    object.setVisible(item.flag("visible", true));
}

// Both keys must hold text, so `alignPivotH` alone does nothing. The second call reads one word
// for both axes: "left" gives Left and the fallback Center, "top" gives Center and Top. Running
// later, it decides when both forms are present.
void applyPivotAlignment(const SceneItem& item, DisplayObject& object) {
    const auto align = [&](std::string_view horizontalKey, std::string_view verticalKey) {
        if (!item.text(horizontalKey).empty() && !item.text(verticalKey).empty()) {
            object.alignPivot(readHAlign(item, horizontalKey, HAlign::Center),
                              readVAlign(item, verticalKey, VAlign::Center));
        }
    };
    align("alignPivotH", "alignPivotV");
    align("alignPivot", "alignPivot");
}

void applyEffect(const std::string& effect, DisplayObject& object) {
    if (effect == "blink") {
        BlinkEffect::apply(object);
    } else if (effect == "playoften") {
        PlayOftenEffect::apply(object);
    } else if (effect == "bright") {
        BrightEffect::apply(object);
    }
}

}  // namespace

void applyContainerKeys(const SceneItem& item, Sprite& container) {
    container.setName(item.id());
    applyPosition(item, container);
    for (const SceneItem& entry : item.list("children")) {
        // Merged before building, so that both the build and the percentage layout see the
        // referenced keys.
        const SceneItem childItem = entry.withReference();
        // A child that builds to null is skipped, and its siblings are still added.
        if (const Ref<DisplayObject> child = childItem.build()) {
            deferPercentLayout(childItem, *child);
            container.addChild(child);
        }
    }
    applyPresence(item, container);
    applyPivotAndScale(item, container);
    applyRotation(item, container);
    // Without the key the container's clipping is left as it was.
    if (const auto clip = item.rect("clipRect")) {
        container.setClipRect(clip);
    }
}

void applyDisplayKeys(const SceneItem& item, DisplayObject& object) {
    applyPosition(item, object);
    applyPivotAndScale(item, object);
    item.apply("width", object, &DisplayObject::setWidth);
    item.apply("height", object, &DisplayObject::setHeight);
    applyRotation(item, object);
    object.setName(item.id());
    applyPresence(item, object);
    // Follows `applyPivotAndScale()`, so an alignment overrides pivotX and pivotY.
    applyPivotAlignment(item, object);
    VisualEffects::applyFilter(item.text("visualEffect"), object);
    applyEffect(item.text("effect"), object);
    applyPercentLayout(item, object);
    // The mask is an item in its own right, built in full and attached as a mask, not as a child.
    if (const SceneItem mask = item.sub("mask")) {
        object.setMask(mask.build());
    }
}

void applyTextKeys(const SceneItem& item, TextField& field) {
    item.apply("autoScale", field, &TextField::setAutoScale);
    // Guarded, because `readAutoSize()` answers None for an absent key and would undo the field's
    // own setting. A word it doesn't know still sets None.
    if (item.has("autoSize")) {
        field.setAutoSize(readAutoSize(item));
    }
    item.apply("bold", field, &TextField::setBold);
    item.apply("border", field, &TextField::setBorder);
    field.setColor(item.color("color", field.color()));
    item.apply("fontName", field, &TextField::setFontName);
    item.apply("fontSize", field, &TextField::setFontSize);
    // Alignment has no such guard: without a key the text is centred, whatever the field had.
    field.setHAlign(readHAlign(item, "hAlign", HAlign::Center));
    field.setVAlign(readVAlign(item, "vAlign", VAlign::Center));
    item.apply("height", field, &TextField::setHeight);
    item.apply("italic", field, &TextField::setItalic);
    item.apply("kerning", field, &TextField::setKerning);
    // When there is no key or the lookup gives nullopt, the field keeps its filters.
    if (auto filters = item.has("fontStyle") ? TTFStyles::getStyle(item.text("fontStyle")) : std::nullopt) {
        field.setTextFilters(*std::move(filters));
    }
    item.apply("text", field, &TextField::setText);
    item.apply("underline", field, &TextField::setUnderline);
    item.apply("width", field, &TextField::setWidth);
    item.apply("isHtmlText", field, &TextField::setHtmlText);
    // Last, so that text, font and box are set before the pivot is aligned to them.
    applyPivotAlignment(item, field);
}

HAlign readHAlign(const SceneItem& item, std::string_view key, HAlign fallback) {
    return pick(item.text(key), {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}},
                fallback);
}

VAlign readVAlign(const SceneItem& item, std::string_view key, VAlign fallback) {
    return pick(
        item.text(key),
        {{"top", VAlign::Top}, {"center", VAlign::Center}, {"middle", VAlign::Center}, {"bottom", VAlign::Bottom}},
        fallback);
}

}  // namespace pellamor
