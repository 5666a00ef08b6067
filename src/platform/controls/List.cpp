/*
 * Keeps rows only for the items in view and reuses them while scrolling. `measureContent` lays out
 * the grid that `showContent` then uses to release rows out of view, place those that stay and add
 * missing ones. Released rows wait in `_spareRows` for their next item. `_rows` stays sorted by
 * index, and a changed selection is stored and shown before `Event::CHANGE` goes out.
 */
#include "platform/controls/List.h"

#include "platform/text/TextField.h"

#include <algorithm>

namespace pellamor {

namespace {

/// The row of a list that has no factory.
class LabelRow : public ListRow {
public:
    LabelRow() : _label(add<TextField>(SIZE.width, SIZE.height)) { _label.setHAlign(HAlign::Left); }

private:
    static constexpr Size SIZE{200, 24};

    void refresh() override {
        // Null when the item is not a `std::string`; the label is then empty.
        const auto* text = std::any_cast<std::string>(&item());
        _label.setText(text ? *text : "");
    }

    TextField& _label;
};

}  // namespace

void List::setRowFactory(RowFactory factory) {
    // Released rows land among the spares, so this order drops all rows of the old factory, along
    // with the size measured from one.
    releaseRows();
    _spareRows.clear();
    _rowSize.reset();
    _factory = std::move(factory);
    updateContent();
}

void List::setLayout(ListLayout layout) {
    _layout = layout;
    updateContent();
}

void List::replaceItems(std::vector<std::any> items) {
    const bool hadSelection = !std::exchange(_selection, {}).empty();
    releaseRows();
    _items = std::move(items);
    // The old grid describes the old items, so it goes before anything scrolls.
    _grid = {};
    scrollTo(0);
    updateContent();
    if (hadSelection) {
        dispatch(Event::CHANGE);
    }
}

void List::setItem(int index, std::any item) {
    if (hasItem(index)) {
        _items[index] = std::move(item);
        refreshItem(index);
    }
}

void List::removeItem(int index) {
    if (!hasItem(index)) {
        return;
    }
    const std::vector<int> before = _selection;
    // Removing 2 from a selection of 5, 2, 7 leaves 5, 7, which then become 4, 6.
    std::erase(_selection, index);
    for (int& selected : _selection) {
        selected -= selected > index ? 1 : 0;
    }
    // Rows before the removed one keep their index and item; the rest are bound anew.
    releaseRows({0, index});
    _items.erase(_items.begin() + index);
    updateContent();
    if (_selection != before) {
        dispatch(Event::CHANGE);
    }
}

ListRow* List::rowOf(const Event& event) const {
    const auto* target = event.targetAs<DisplayObject>();
    const auto found =
        std::ranges::find_if(_rows, [target](const auto& row) { return target && row->contains(*target); });
    return found != _rows.end() ? found->get() : nullptr;
}

ListRow* List::rowAt(int index) const {
    const auto found = std::ranges::find(_rows, index, &ListRow::index);
    return found != _rows.end() ? found->get() : nullptr;
}

void List::refreshItem(int index) {
    if (ListRow* row = rowAt(index)) {
        row->bind(index, _items[index], isSelected(index));
    }
}

void List::refreshItems() {
    for (const auto& row : std::vector(_rows)) {
        refreshItem(row->index());
    }
}

void List::setSelectedIndices(const std::vector<int>& indices) {
    std::vector<int> selection;
    for (const int index : indices) {
        if (hasItem(index) && std::ranges::find(selection, index) == selection.end()) {
            selection.push_back(index);
        }
    }
    // The order counts: 1, 2 and 2, 1 are different selections.
    if (selection == _selection) {
        return;
    }
    _selection = std::move(selection);
    for (const auto& row : std::vector(_rows)) {
        row->setSelected(isSelected(row->index()));
    }
    dispatch(Event::CHANGE);
}

bool List::isSelected(int index) const {
    return std::ranges::find(_selection, index) != _selection.end();
}

void List::onRowTapped(ListRow& row) {
    if (!_selectable || !hasItem(row.index())) {
        return;
    }
    std::vector<int> selection = _allowMultiple ? _selection : std::vector<int>();
    // With only one allowed, the selection starts empty here, so a tap on the selected row leaves
    // it selected.
    if (std::erase(selection, row.index()) == 0) {
        selection.push_back(row.index());
    }
    setSelectedIndices(selection);
}

void List::scrollToIndex(int index, double seconds) {
    if (hasItem(index)) {
        scrollTo(_grid.placeOf(index).center().y - viewportSize().height / 2, seconds);
    }
}

float List::measureContent(Size viewport) {
    // The row made for measuring becomes a spare, ready for the first item shown. Its size, taken
    // before it shows an item, holds for all rows until the factory changes.
    if (!_rowSize && !_items.empty()) {
        _spareRows.push_back(makeRow());
        _rowSize = _spareRows.back()->bounds().size();
    }
    _grid = RowGrid(_layout, viewport, _rowSize.value_or(Size()), itemCount());
    return _grid.contentHeight();
}

void List::showContent(float top, float bottom) {
    const RowGrid::Range inView = _grid.rowsBetween(top, bottom);
    releaseRows(inView);
    for (const auto& row : _rows) {
        row->setPosition(_grid.placeOf(row->index()).topLeft());
    }
    // Checked at each step, as binding a row can run code that removes items or disposes the list.
    for (int index = inView.first; index < inView.end && hasItem(index) && !isDisposed(); ++index) {
        if (!rowAt(index)) {
            addRow(index);
        }
    }
}

Ref<ListRow> List::makeRow() {
    Ref<ListRow> row = _factory ? _factory() : make<LabelRow>();
    // A plain pointer, since a row that held a `Ref` to itself would never be freed.
    row->_onTapped = guard([this, tapped = row.get()] { onRowTapped(*tapped); });
    row->initialize();
    return row;
}

void List::addRow(int index) {
    if (_spareRows.empty()) {
        _spareRows.push_back(makeRow());
    }
    const Ref<ListRow> row = std::move(_spareRows.back());
    _spareRows.pop_back();

    // Rows that overlap do so in the order of their items.
    const auto place = std::ranges::lower_bound(_rows, index, {}, &ListRow::index);
    // With rows 3, 4 and 6 in view, row 5 goes in at depth 2.
    const int depth = static_cast<int>(place - _rows.begin());
    _rows.insert(place, row);
    row->_index = index;
    row->setPosition(_grid.placeOf(index).topLeft());
    content().addChildAt(row, depth);
    // Comes last, since it finds the row by its index in `_rows`.
    refreshItem(index);
}

void List::releaseRows(RowGrid::Range kept) {
    for (std::size_t i = _rows.size(); i-- > 0;) {
        // The size is checked again, as the calls below could shrink `_rows`. Going backwards,
        // erasing a row moves only those already looked at.
        if (i < _rows.size() && !kept.contains(_rows[i]->index())) {
            const Ref<ListRow> row = _rows[i];
            std::erase(_rows, row);
            _spareRows.push_back(row);
            row->unbind();
            row->removeFromParent();
        }
    }
}

void List::onDispose() {
    _rows.clear();
    _spareRows.clear();
    // Lets go of whatever the factory captured.
    _factory = nullptr;
    Scroller::onDispose();
}

}  // namespace pellamor
