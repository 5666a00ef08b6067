/*
 * Dims an area and opens a hole over each element named by a dotted path. focusElements adds the
 * dimmer, resolves each path and cuts a rectangle from the element's place at that moment, so a
 * later move is not followed. It does not clear earlier holes; clear does that and takes the
 * dimmer away.
 */
#include "scenes/display/MaskedObject.h"

#include "platform/display/Stage.h"
#include "scenes/display/Dimmer.h"
#include "scenes/display/WidgetHelpers.h"

#include <ranges>

namespace pellamor {

namespace {

constexpr float HOLE_MARGIN = 10;

/// Unlike `Sprite::findChild`, this does not keep what it finds in memory: the screens are not ours.
const DisplayObject* childNamed(const Sprite& container, std::string_view name) {
    const auto found = std::ranges::find(container.children(), name, &DisplayObject::name);
    return found == container.children().end() ? nullptr : found->get();
}

/// A name that is missing in the middle of the path is passed over.
const DisplayObject* resolve(std::string_view address) {
    const Stage& stage = Stage::instance();
    const DisplayObject* found = stage.numChildren() > 0 ? &stage.childAt(0) : nullptr;
    const Sprite* container = nullptr;
    // For "menu.play", the first round looks for "menu" in the stage's first child and the second
    // for "play" inside "menu". The last round sets start past the end of the text, which ends the
    // loop.
    for (std::size_t start = 0; !address.empty() && start <= address.size();) {
        const std::size_t end = std::min(address.find('.', start), address.size());
        if (found) {
            container = dynamic_cast<const Sprite*>(found);
        }
        // Reached when the stage is empty, or when the object to search in is not a Sprite and so
        // has no children.
        if (!container) {
            return nullptr;
        }
        found = childNamed(*container, address.substr(start, end - start));
        start = end + 1;
    }
    // An empty path never enters the loop, leaves the container null and so finds nothing.
    return container ? found : nullptr;
}

// Expects an element with a parent, which holds for what resolve finds. The hole runs from the
// element's position to the right and bottom edges of its bounds, with the horizontal scale used
// for both axes. At x 50 with a right edge at 130 and a scale of 2, it is 160 wide before the
// margin.
Rect holeAround(const DisplayObject& element) {
    const Point origin = element.parent()->localToGlobal(element.position());
    const float scale = globalScale(element).x;
    const Rect bounds = element.bounds();
    return Rect{origin.x, origin.y, (bounds.right() - element.x()) * scale, (bounds.bottom() - element.y()) * scale}
        .inflated(HOLE_MARGIN);
}

}  // namespace

MaskedObject::MaskedObject(float width, float height, Color color)
    : _dimmer(make<Dimmer>(Size{width, height}, color)) {}

void MaskedObject::focusElements() {
    addChild(_dimmer);
    for (const std::string& address : _objects) {
        if (const DisplayObject* element = resolve(address)) {
            _dimmer->cutHole(holeAround(*element));
        }
    }
}

void MaskedObject::clear() {
    _dimmer->removeFromParent();
    _dimmer->clearHoles();
}

std::vector<Rect> MaskedObject::holes() const {
    return _dimmer->holes();
}

void MaskedObject::setWidth(float width) {
    _dimmer->setWidth(width);
}

void MaskedObject::setHeight(float height) {
    _dimmer->setHeight(height);
}

}  // namespace pellamor
