/*
 * Carries a reusable row from item to item: binding fills it, unbinding empties it, and in between
 * a touch that begins and ends on it counts as a tap.
 */
#include "platform/controls/ListRow.h"

#include "platform/input/TouchEvent.h"

namespace pellamor {

ListRow::ListRow() {
    on(TouchEvent::TOUCH, this, &ListRow::onRowTouch);
}

void ListRow::bind(int index, const std::any& item, bool selected) {
    _index = index;
    _item = item;
    _selected = selected;
    setName("row_" + std::to_string(index));
    // One bad item must not cost the list its other rows.
    runLogged("filling a row", [this] { refresh(); });
}

void ListRow::unbind() {
    _index = -1;
    _item.reset();
    _selected = false;
    _pressId.reset();
}

void ListRow::setSelected(bool selected) {
    if (selected != _selected) {
        _selected = selected;
        // Listeners already read the new state here, though `refresh()` has yet to run.
        dispatch(Event::CHANGE);
        refresh();
    }
}

void ListRow::onRowTouch(const TouchEvent& event) {
    const Touch& touch = event.touch();
    if (touch.phase == TouchPhase::Began && _tappable) {
        _pressId = touch.id;
    }
    // Without a press `_pressId` is empty and equals no touch id, so a release that began
    // elsewhere ends here.
    if (touch.id != _pressId || (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Cancelled)) {
        return;
    }
    _pressId.reset();
    if (touch.phase == TouchPhase::Ended && box().contains(touch.locationIn(*this))) {
        dispatch(Event::TRIGGERED);
        callIfSet(_onTapped);
    }
}

}  // namespace pellamor
