/*
 * Keeps one record per pointer id and turns raw positions into touch phases. press, move, release
 * and hover settle what a position means and pass it to send(), which updates the record,
 * dispatches on Input and then on the target. A target that loses its pointer hears Cancelled
 * through cancelFor(). Listeners may call back into this class during a dispatch, so records are
 * changed before the dispatch and looked up again after it.
 */
#include "platform/input/Input.h"

#include "platform/Runtime.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace pellamor {

namespace {

bool isListening() {
    return Runtime::current().isRunning();
}

Ref<DisplayObject> objectAt(Point position) {
    DisplayObject* hit = Stage::instance().hitTest(position);
    return hit ? refTo(*hit) : nullptr;
}

}  // namespace

Input& Input::instance() {
    return service<Input>();
}

void Input::press(Point position, int id) {
    if (!isListening()) {
        return;
    }
    const Ref<DisplayObject> target = objectAt(position);
    const Pointer before =
        std::exchange(_pointers[id], {{id, TouchPhase::Began, position, position, position}, target, true});
    // A pointer still held was never released, so its old target gets a cancel even if it is hit
    // again. A mouse that merely hovered over the same object goes on into the press without one.
    if (before.held || before.target != target) {
        cancelFor(before.target, before.touch);
    }
    send(id, TouchPhase::Began, position);
}

void Input::move(Point position, int id) {
    if (!isListening()) {
        return;
    }
    // Only the mouse brings its own cursor back; a finger's move leaves the arrow in place.
    _showsArrow = _showsArrow && id != MOUSE;
    if (const auto pointer = _pointers.find(id); pointer != _pointers.end() && pointer->second.held) {
        send(id, TouchPhase::Moved, position);
    } else if (id == MOUSE) {
        hover(position);
    }
}

void Input::release(Point position, int id) {
    const auto pointer = _pointers.find(id);
    if (pointer == _pointers.end() || !pointer->second.held) {
        return;
    }
    // The touch cannot end normally while the runtime is stopped, so every pointer is cancelled
    // rather than left held.
    if (!isListening()) {
        cancelAll();
        return;
    }
    // A jump since the last position is told as a move first. With the last move at x=10 and the
    // release at x=12, listeners get Moved to 12 and then Ended at 12.
    if (pointer->second.touch.position != position) {
        send(id, TouchPhase::Moved, position);
    }
    send(id, TouchPhase::Ended, position);
    // A finger that has lifted is nowhere, while the mouse keeps its record for hovering. The
    // erase goes by id because listeners in send() may have removed the record already.
    if (id != MOUSE) {
        _pointers.erase(id);
    }
    dispatch(CLICK, position);
}

void Input::tap(Point position) {
    press(position);
    release(position);
}

void Input::wheel(Point position, float notches) {
    if (const auto target = isListening() ? objectAt(position) : nullptr) {
        WheelEvent event(position, notches);
        target->dispatch(event);
    }
}

void Input::cancelAll() {
    // The map is emptied first, so listeners already find nothing held, and a press made by one of
    // them does not disturb the loop.
    for (auto& [id, pointer] : std::exchange(_pointers, {})) {
        pointer.touch.phase = TouchPhase::Cancelled;
        pointer.touch.target = pointer.target.get();
        TouchEvent event(pointer.touch);
        dispatch(event);
        cancelFor(pointer.target, pointer.touch);
    }
}

void Input::keyDown(Key key) {
    sendKey({KeyEvent::KEY_DOWN, key});
}

void Input::keyUp(Key key) {
    sendKey({KeyEvent::KEY_UP, key});
}

void Input::type(std::string text) {
    sendKey({KeyEvent::TEXT_INPUT, Key::Other, std::move(text)});
}

void Input::takeOver(int id, DisplayObject* taker) {
    const auto found = _pointers.find(id);
    if (found != _pointers.end() && found->second.held && found->second.target.get() != taker) {
        Pointer& pointer = found->second;
        // The new target is in place before the old one hears the cancel. The touch is passed by
        // value, since a listener may remove the record meanwhile.
        cancelFor(std::exchange(pointer.target, taker ? refTo(*taker) : nullptr), pointer.touch);
    }
}

bool Input::isAnyHeld() const {
    return std::ranges::any_of(_pointers, [](const auto& entry) { return entry.second.held; });
}

Cursor Input::cursor() const {
    if (_showsArrow) {
        return Cursor::Arrow;
    }
    // There is no record before the mouse first moves or presses, nor after cancelAll().
    const auto mouse = _pointers.find(MOUSE);
    if (mouse == _pointers.end()) {
        return Cursor::Auto;
    }
    // Looked up afresh, since screens come and go under a mouse at rest.
    for (const DisplayObject* over = Stage::instance().hitTest(mouse->second.touch.position); over;
         over = over->parent()) {
        // Parents are asked too, so a plain label inside a button shows the button's hand.
        if (over->useHandCursor()) {
            return Cursor::Hand;
        }
    }
    return Cursor::Auto;
}

void Input::hover(Point position) {
    Pointer& mouse = _pointers[MOUSE];
    if (const auto target = objectAt(position); target != mouse.target) {
        // The old target hears Cancelled at the position where the mouse is now, outside it or
        // under something else.
        Touch leaving = mouse.touch;
        leaving.position = position;
        cancelFor(std::exchange(mouse.target, target), leaving);
    }
    send(MOUSE, TouchPhase::Hover, position);
}

void Input::send(int id, TouchPhase phase, Point position) {
    // Any listener may take the touch over or cancel it, so the pointer is looked up again after each dispatch.
    const auto current = [&]() -> Pointer* {
        const auto found = _pointers.find(id);
        return found == _pointers.end() ? nullptr : &found->second;
    };
    // A held touch whose target has left the stage goes on for onlookers only, after a last cancel
    // to that target.
    if (const Pointer* pointer = current(); pointer && pointer->target && !pointer->target->stage()) {
        takeOver(id, nullptr);
    }
    Pointer* pointer = current();
    if (!pointer) {
        return;
    }
    Touch& touch = pointer->touch;
    // The old position becomes the previous one and the start is kept: a touch begun at x=5 that
    // goes from 10 to 14 carries 14, 10 and 5.
    touch = {id, phase, position, touch.position, touch.start, pointer->target.get()};
    TouchEvent event(touch);
    dispatch(event);

    if ((pointer = current())) {
        // Cleared before the target is told, so isAnyHeld() no longer counts this touch in the
        // target's own handler.
        pointer->held &= phase != TouchPhase::Ended;
        pointer->touch.target = pointer->target.get();
        // Read after the onlookers have run, so one that took the touch over redirects this very
        // event. The copy does not depend on the record, which the target's handler may remove.
        if (const auto target = pointer->target) {
            TouchEvent forTarget(pointer->touch);
            target->dispatch(forTarget);
        }
    }
}

void Input::cancelFor(const Ref<DisplayObject>& target, Touch touch) {
    if (target) {
        touch.phase = TouchPhase::Cancelled;
        touch.target = target.get();
        TouchEvent event(touch);
        target->dispatch(event);
    }
}

void Input::sendKey(KeyEvent event) {
    if (isListening()) {
        Stage::instance().broadcast(event);
    }
}

void Input::onDispose() {
    // The pointers are dropped without a cancel to their targets.
    _pointers.clear();
    EventDispatcher::onDispose();
}

}  // namespace pellamor
