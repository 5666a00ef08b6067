/*
 * Keeps an ordered list of owned children and carries drawing, touches, bounds, name lookups and
 * stage events down through it. The list holds the references, while a child's parent pointer is a
 * plain one, so whatever changes the list must set or clear that pointer and adjust the frame
 * listener count with it. Listeners run in the middle of adding and removing and may change the
 * tree themselves, which is why state is checked again after events.
 */
#include "platform/display/Sprite.h"

#include "platform/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/LookAhead.h"
#include "platform/render/Painter.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace pellamor {

namespace {

// The span looks straight into the child list, so a visit must not add or remove children there.
template <class Visit>
void walk(std::span<const Ref<DisplayObject>> children, std::size_t bytesRead, Visit visit) {
    for (std::size_t index = 0; index < children.size(); ++index) {
        lookAhead(children, index, bytesRead);
        visit(*children[index]);
    }
}

}  // namespace

Sprite::~Sprite() {
    // Children held elsewhere outlive us, and their plain parent pointer would dangle.
    for (const auto& child : _children) {
        child->_parent = nullptr;
    }
}

void Sprite::insertChild(DisplayObject& child, int index) {
    if (child._parent == this) {
        setChildIndex(child, index);
        return;
    }
    if (isWithin(child)) {
        throw std::invalid_argument(fmt::format("'{}' cannot be put inside itself", child.path()));
    }
    // The old parent may hold the last reference, so one is kept across the removal.
    Ref<DisplayObject> held = refTo(child);
    // Again, should a listener of the removal have found it another parent.
    while (child._parent) {
        child.removeFromParent();
    }
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(held));
    child._parent = this;
    // The count has to cover the whole subtree, because collectListening passes over a branch
    // whose count is zero.
    addFrameListeners(child._frameListeners);
    child.bubble(Event::ADDED);
    // Asked after ADDED, whose listeners may have taken the child off again.
    if (child.stage()) {
        announce(child, Event::ADDED_TO_STAGE, true);
    }
}

void Sprite::removeChild(DisplayObject& child) {
    if (child._parent != this) {
        return;
    }
    // Listeners hear of the removal while the child is still attached. Should one of them call
    // removeChild again, the flag skips the events and that inner call detaches the child; the
    // outer one then finds no index.
    if (!child._leaving) {
        child._leaving = true;
        const bool wasOnStage = stage() != nullptr;
        child.bubble(Event::REMOVED);
        if (wasOnStage) {
            announce(child, Event::REMOVED_FROM_STAGE, false);
        }
        child._leaving = false;
    }
    // A listener may have moved it already.
    if (const int index = childIndex(child); index >= 0) {
        Ref<DisplayObject> held = std::move(_children[index]);
        _children.erase(_children.begin() + index);
        child._parent = nullptr;
        addFrameListeners(-child._frameListeners);
        if (Runtime::exists()) {
            // Keeps the child alive for code that is still using it further up the call stack.
            Runtime::current().keepUntilFrameEnd(std::move(held));
        }
    }
}

void Sprite::removeChildren() {
    // Loops over a copy, as each removal shrinks the list; a child that a listener has already
    // moved is passed over by removeChild.
    for (const auto& child : std::vector(_children)) {
        removeChild(*child);
    }
}

void Sprite::disposeChildren() {
    for (const auto& child : std::vector(_children)) {
        child->dispose();
        removeChild(*child);
    }
}

int Sprite::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(_children, &child, &Ref<DisplayObject>::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

void Sprite::setChildIndex(DisplayObject& child, int index) {
    const int from = childIndex(child);
    if (from < 0) {
        throw std::invalid_argument(fmt::format("'{}' is no child of '{}'", child.name(), path()));
    }
    Ref<DisplayObject> held = std::move(_children[from]);
    _children.erase(_children.begin() + from);
    // The index counts after the removal: moving A to 1 in A, B, C gives B, A, C.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(held));
}

void Sprite::swapChildren(DisplayObject& first, DisplayObject& second) {
    // For a stranger the -1 becomes a huge index, and at() throws std::out_of_range.
    std::swap(_children.at(childIndex(first)), _children.at(childIndex(second)));
}

bool Sprite::contains(const DisplayObject& object) const {
    return object.isWithin(*this);
}

DisplayObject* Sprite::lookUp(std::string_view name) const {
    return keep(search(name));
}

DisplayObject* Sprite::lookUpDeep(std::string_view name) const {
    return keep(searchDeep(name));
}

// The whole name is tried first, so a child whose own name has a dot wins over a path. Then
// "header.coins_text" finds the first "header" and searches it for the rest; a second "header" is
// not tried. The result points into a child list and holds only until that list changes.
const Ref<DisplayObject>* Sprite::search(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->name() == name) {
            return &child;
        }
    }
    const std::size_t dot = name.find('.');
    const auto* first = dot == std::string_view::npos ? nullptr : search(name.substr(0, dot));
    const Sprite* container = first ? (*first)->asSprite() : nullptr;
    return container ? container->search(name.substr(dot + 1)) : nullptr;
}

const Ref<DisplayObject>* Sprite::searchDeep(std::string_view name) const {
    const auto* found = search(name);
    // Goes depth first: a match deep inside an earlier child comes before a shallower one inside a
    // later child.
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
        if (const Sprite* container = (*child)->asSprite()) {
            found = container->searchDeep(name);
        }
    }
    return found;
}

DisplayObject* Sprite::keep(const Ref<DisplayObject>* found) const {
    if (!found) {
        return nullptr;
    }
    if (std::ranges::find(_lookedUp, *found) == _lookedUp.end()) {
        // Disposed objects are let go only when a new one is added, which keeps the list from
        // growing as children are replaced.
        std::erase_if(_lookedUp, [](const auto& kept) { return kept->isDisposed(); });
        _lookedUp.push_back(*found);
    }
    return found->get();
}

void Sprite::throwMissing(std::string_view name) const {
    // Searches again to tell a child that failed the cast from one that is not there.
    throw std::runtime_error(fmt::format(
        fmt::runtime(search(name) ? "In '{}', the child '{}' is of the wrong type" : "'{}' has no child '{}'"), path(),
        name));
}

Rect Sprite::boundsUnder(const Matrix& transform) const {
    // Starts from nothing rather than an empty rectangle, which could stretch the union to our
    // origin; without children the bounds are that one point.
    std::optional<Rect> all;
    for (const auto& child : _children) {
        const Rect box = child->boundsUnder(transform * child->transform());
        all = all ? all->united(box) : box;
    }
    const Rect box = all.value_or(transform.map(Rect{}));
    return _clipRect ? box.intersected(transform.map(*_clipRect)) : box;
}

void Sprite::render(Painter& painter) {
    if (_clipRect) {
        painter.pushClip(*_clipRect);
    }
    walk(_children, sizeof(Image), [&](DisplayObject& child) { painter.paint(child); });
    if (_clipRect) {
        painter.popClip();
    }
}

DisplayObject* Sprite::hitContent(Point local) {
    if (_clipRect && !_clipRect->contains(local)) {
        return nullptr;
    }
    // Backwards, since later children are drawn on top. A child scaled to zero has no inverse
    // transform and cannot be hit.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        const Matrix& transform = (*child)->transform();
        if (auto* hit = transform.isInvertible() ? (*child)->hitTest(transform.inverted().map(local)) : nullptr) {
            return _touchGroup ? this : hit;
        }
    }
    return nullptr;
}

void Sprite::onDispose() {
    // Comes first, so that the subtree is still whole when it hears that it leaves the stage.
    removeFromParent();
    // The children stay in memory for as long as we do, so that a late call on us finds its pointers good.
    for (auto& child : std::exchange(_children, {})) {
        child->_parent = nullptr;
        addFrameListeners(-child->_frameListeners);
        runLogged("a disposal", [&] { child->dispose(); });
        _lookedUp.push_back(std::move(child));
    }
    DisplayObject::onDispose();
}

void Sprite::collectListening(DisplayObject& top, EventType type, std::vector<Ref<DisplayObject>>& found) {
    // Few objects hear the frame, and the walk of every frame passes over the parts of the display without them.
    if (top._frameListeners == 0 && type == Event::ENTER_FRAME) {
        return;
    }
    if (top.hasListener(type)) {
        found.push_back(refTo(top));
    }
    if (const Sprite* container = top.asSprite()) {
        walk(container->_children, sizeof(DisplayObject),
             [&](DisplayObject& child) { collectListening(child, type, found); });
    }
}

void Sprite::announce(DisplayObject& top, EventType type, bool onStage) {
    // Gathered before the first dispatch and held by reference, so listeners may change the tree
    // or drop objects during the loop.
    std::vector<Ref<DisplayObject>> audience;
    collectListening(top, type, audience);
    for (const auto& object : audience) {
        // An earlier listener may have taken it off the stage again.
        if (!onStage || object->stage()) {
            object->dispatch(type);
        }
    }
}

}  // namespace pellamor
