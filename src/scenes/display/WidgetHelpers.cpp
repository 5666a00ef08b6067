/*
 * Stateless helpers that widgets and scenes share, for scale, optional children, buttons,
 * animations, overlay text, embedded libraries and download progress.
 */
#include "scenes/display/WidgetHelpers.h"

#include "platform/controls/SkinnedButton.h"
#include "platform/display/MovieClip.h"
#include "platform/display/ParticleSystem.h"
#include "platform/storage/Package.h"
#include "scenes/display/BaseButton.h"
#include "scenes/display/TTFStyles.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor {

Point globalScale(const DisplayObject& object) {
    Point scale{1, 1};
    // Starts at the object itself and multiplies up to the root: a child at 0.5 in a parent at 2
    // gives 1.
    for (const DisplayObject* level = &object; level; level = level->parent()) {
        scale.x *= level->scaleX();
        scale.y *= level->scaleY();
    }
    return scale;
}

void setButtonEnabled(DisplayObject& button, bool enabled) {
    // The two button classes are tried in turn, because setEnabled is called on each through its
    // own type.
    if (auto* plain = dynamic_cast<BaseButton*>(&button)) {
        plain->setEnabled(enabled);
    } else if (auto* skinned = dynamic_cast<SkinnedButton*>(&button)) {
        skinned->setEnabled(enabled);
    }
}

void showIfPresent(DisplayObject* object, bool visible) {
    if (object) {
        object->setVisible(visible);
    }
}

void runAnimations(Sprite* group, bool run) {
    if (!group) {
        return;
    }
    // The group is shown even when its animations are being stopped; run chooses only between
    // playing and stopping.
    group->setVisible(true);
    for (const auto& child : group->children()) {
        if (auto* clip = dynamic_cast<MovieClip*>(child.get())) {
            run ? clip->play() : clip->stop();
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(child.get())) {
            run ? particles->start() : particles->stop();
        }
    }
}

Ref<TextField> makeOverlayText(Size size, std::string fontName, float fontSize, std::string_view style) {
    auto field = make<TextField>(size.width, size.height, "", std::move(fontName), fontSize, WHITE);
    field->setAutoScale(true);
    field->setTextFilters(TTFStyles::filtersOf(style));
    return field;
}

Ref<LibraryLoader> openEmbeddedLibrary(std::string name, std::string_view package) {
    auto library = make<LibraryLoader>();
    // The bytes are copied into a new string, so the package does not depend on the view.
    library->build(Package(std::move(name), std::string(package)));
    return library;
}

double loadedFraction(std::int64_t loaded, std::int64_t total) {
    // The test on the total avoids a division by zero, and the clamp holds a count beyond the
    // total at 1: 150 of 100 gives 1, not 1.5.
    return total > 0 ? std::clamp(static_cast<double>(loaded) / static_cast<double>(total), 0.0, 1.0) : 0;
}

// The count is limited to the total before the division, which rounds down: 2 of 3 gives 200 / 3,
// or "66%", and "100%" appears only once everything has loaded.
std::string percentText(std::int64_t loaded, std::int64_t total) {
    // In whole numbers, since 29 / 100.0 * 100 falls just short of 29.
    const std::int64_t percent = total > 0 ? std::clamp<std::int64_t>(loaded, 0, total) * 100 / total : 0;
    return std::to_string(percent) + "%";
}

}  // namespace pellamor
