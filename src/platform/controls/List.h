#pragma once

#include "platform/controls/ListLayout.h"
#include "platform/controls/ListRow.h"
#include "platform/controls/Scroller.h"

namespace pellamor {

/// Shows items of any one type in rows of one size, and scrolls through them. Only the rows in view exist, and they
/// are up to date as soon as a call returns. It dispatches `Event::CHANGE` when its selection changes.
///
///     list.setItems(friends);
///     list.on(Event::TRIGGERED, this, [&](const Event& event) {  // from a button in a row
///         if (const auto* person = list.itemOf<Friend>(event)) { invite(*person); }
///     });
class List : public Scroller {
public:
    using RowFactory = std::function<Ref<ListRow>()>;

    /// Without one, rows are plain labels that show items of type `std::string`.
    void setRowFactory(RowFactory factory);
    void setLayout(ListLayout layout);

    /// Replaces the items, clears the selection and goes back to the top.
    template <class Item>
    void setItems(const std::vector<Item>& items) {
        replaceItems(std::vector<std::any>(items.begin(), items.end()));
    }
    void clearItems() { replaceItems({}); }
    /// Replaces one item and refreshes its row. Here and below, an index outside the list is ignored.
    void setItem(int index, std::any item);
    /// The others keep their selection and, as far as they can, their place in view.
    void removeItem(int index);

    int itemCount() const { return static_cast<int>(_items.size()); }
    /// Throws when there is no such item or it is not an `Item`.
    template <class Item>
    const Item& item(int index) const {
        return std::any_cast<const Item&>(_items.at(index));
    }

    /// The row that an event has bubbled up from; null when it came from elsewhere.
    ListRow* rowOf(const Event& event) const;
    /// The item of that row, until the items next change.
    template <class Item>
    const Item* itemOf(const Event& event) const {
        const ListRow* row = rowOf(event);
        return row ? &item<Item>(row->index()) : nullptr;
    }
    /// Null while the item is out of view.
    ListRow* rowAt(int index) const;

    /// Has rows show their items again, after a change that the list cannot see.
    void refreshItem(int index);
    void refreshItems();

    /// Whether a tap selects its row; true at first. The setters below work either way.
    void setSelectable(bool selectable) { _selectable = selectable; }
    /// With several allowed, a tap toggles its row.
    void setAllowMultipleSelection(bool allow) { _allowMultiple = allow; }

    /// In the order in which they were selected.
    const std::vector<int>& selectedIndices() const { return _selection; }
    void setSelectedIndices(const std::vector<int>& indices);
    /// The first of them, or -1.
    int selectedIndex() const { return _selection.empty() ? -1 : _selection.front(); }
    void setSelectedIndex(int index) { setSelectedIndices({index}); }
    void clearSelection() { setSelectedIndices({}); }
    bool isSelected(int index) const;

    template <class Item>
    std::vector<Item> selectedItems() const {
        std::vector<Item> selected;
        for (const int index : _selection) {
            selected.push_back(item<Item>(index));
        }
        return selected;
    }
    /// Null with nothing selected.
    template <class Item>
    const Item* selectedItem() const {
        return _selection.empty() ? nullptr : &item<Item>(_selection.front());
    }

    /// Brings an item as near the middle as it can come.
    void scrollToIndex(int index, double seconds = 0);

protected:
    float measureContent(Size viewport) override;
    void showContent(float top, float bottom) override;
    void onDispose() override;

private:
    void replaceItems(std::vector<std::any> items);
    bool hasItem(int index) const { return index >= 0 && index < itemCount(); }
    Ref<ListRow> makeRow();
    void addRow(int index);
    void releaseRows(RowGrid::Range kept = {});
    void onRowTapped(ListRow& row);

    RowFactory _factory;
    ListLayout _layout;
    RowGrid _grid;
    std::optional<Size> _rowSize;
    std::vector<std::any> _items;
    std::vector<int> _selection;
    std::vector<Ref<ListRow>> _rows;
    std::vector<Ref<ListRow>> _spareRows;
    bool _selectable = true;
    bool _allowMultiple = false;
};

}  // namespace pellamor
