#pragma once

#include "platform/controls/Control.h"

#include <any>

namespace pellamor {

class List;
class TouchEvent;

/// A row of a `List`; derive from `ListRowOf` to show a kind of item. Rows are reused as the list scrolls, so whatever
/// a row shows must come from its item and its selected state. A row is named after the item's index: "row_0".
///
/// A tap dispatches `Event::TRIGGERED` on the row (not bubbling) and then selects it, if the list allows that.
/// A change of its selected state dispatches `Event::CHANGE` on the row.
class ListRow : public Control {
public:
    ListRow();

    /// The item's place in the list, or -1 while the row waits to be reused.
    int index() const { return _index; }
    bool isSelected() const { return _selected; }

protected:
    /// Runs once, when the factory has given the row its children and before it shows anything.
    virtual void initialize() {}
    /// Runs when the row gets an item, when its selected state changes and when the list is told to refresh it.
    virtual void refresh() {}

    /// A row that is not tappable leaves touches to its children and is never selected by a tap.
    void setTappable(bool tappable) { _tappable = tappable; }
    /// Empty while the row waits to be reused.
    const std::any& item() const { return _item; }

private:
    friend class List;

    void bind(int index, const std::any& item, bool selected);
    void unbind();
    void setSelected(bool selected);
    void onRowTouch(const TouchEvent& event);

    std::any _item;
    Callback _onTapped;
    std::optional<int> _pressId;
    int _index = -1;
    bool _selected = false;
    bool _tappable = true;
};

/// A row that shows items of one type.
///
///     class FriendRow : public ListRowOf<Friend> {
///         void initialize() override { _name = &child<TextField>("user_name"); }
///         void commitData(const Friend& person) override { _name->setText(person.name); }
///     };
template <class Item>
class ListRowOf : public ListRow {
public:
    /// Null without an item. Throws when the list was filled with another type.
    const Item* data() const { return item().has_value() ? &std::any_cast<const Item&>(item()) : nullptr; }

protected:
    /// Sets the children from the item and from `isSelected()`.
    virtual void commitData(const Item& item) = 0;

private:
    void refresh() final {
        if (const Item* shown = data()) {
            // A copy, since a listener of the row may refill the list meanwhile.
            commitData(Item(*shown));
        }
    }
};

}  // namespace pellamor
