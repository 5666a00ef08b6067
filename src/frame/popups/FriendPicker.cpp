/*
 * Keeps a list of friends, a search box and a "select all" toggle in step, and reports the size of
 * the selection. `show` fills the list, and typing replaces its rows with matches from the
 * searchable friends, which are set separately. Changes to the rows or the selection go through
 * `onListChanged`, which enforces the limit of `MAX_SELECTED` and then calls `_onChanged`.
 */
#include "frame/popups/FriendPicker.h"

#include "core/utils/Utils.h"
#include "platform/controls/List.h"
#include "platform/controls/TextInput.h"
#include "platform/text/TextField.h"
#include "scenes/display/Button.h"

#include <algorithm>
#include <numeric>

namespace pellamor {
namespace {

/// Also lowers the accented capitals of the game's languages, from "À" to "Þ".
std::string searchForm(const std::string& text) {
    // In UTF-8 these capitals are the byte C3 followed by 80 to 9E, and the small letter lies 0x20
    // higher: "À" is C3 80 and becomes C3 A0, "à". The loop starts at 1 because it looks back at
    // the lead byte.
    std::string lower = toLowerCase(text);
    for (std::size_t i = 1; i < lower.size(); ++i) {
        const auto byte = static_cast<unsigned char>(lower[i]);
        if (lower[i - 1] == '\xc3' && byte >= 0x80 && byte <= 0x9e) {
            lower[i] = static_cast<char>(byte + ('a' - 'A'));
        }
    }
    return lower;
}

}  // namespace

void sortNames(std::vector<Friend>& friends) {
    std::ranges::stable_sort(friends, {}, &Friend::name);
}

std::vector<Friend> searchByName(const std::vector<Friend>& friends, const std::string& text) {
    // Both sides go through `searchForm`, so case does not matter. An empty search text is found
    // in every name and brings all the friends back.
    const std::string wanted = searchForm(text);
    std::vector<Friend> found;
    std::ranges::copy_if(friends, std::back_inserter(found), [&wanted](const Friend& person) {
        return searchForm(person.name).find(wanted) != std::string::npos;
    });
    return found;
}

FriendIds selectedFriendIds(const List& list) {
    FriendIds ids;
    for (const Friend& person : list.selectedItems<Friend>()) {
        ids.push_back(person.id);
    }
    return ids;
}

void selectFirst(List& list, int count) {
    // A count of 50 with 12 rows selects rows 0 to 11, and a count of 0 clears the selection.
    std::vector<int> indices(std::min(count, list.itemCount()));
    std::iota(indices.begin(), indices.end(), 0);
    list.setSelectedIndices(indices);
}

FriendPicker::FriendPicker(Controls controls, std::function<void(int)> onChanged)
    : _controls(controls), _onChanged(std::move(onChanged)) {
    // The text only stands in for the input, so it must not take the taps meant for that.
    controls.searchText.setTouchable(false);
    controls.searchInput.on(TextInput::FOCUS_IN, this, &FriendPicker::onFocusIn);
    controls.searchInput.on(TextInput::FOCUS_OUT, this, &FriendPicker::onFocusOut);
    controls.selectAll.on(Event::TRIGGERED, this, &FriendPicker::onSelectAllFriends);
    controls.list.on(Event::CHANGE, this, &FriendPicker::onListChanged);
}

void FriendPicker::show(const std::vector<Friend>& friends) {
    // A search does not update this count. `selectFirst` limits it again to the rows that are
    // really there.
    _listedCount = static_cast<int>(friends.size());
    _controls.list.setItems(friends);
    onListChanged();
}

void FriendPicker::clearSelection() {
    _controls.searchText.setText("");
    _controls.searchInput.setText("");
    _controls.selectAll.setToggled(false);
    _controls.list.clearSelection();
}

FriendIds FriendPicker::selectedIds() const {
    return selectedFriendIds(_controls.list);
}

void FriendPicker::onFocusIn() {
    TextInput& input = _controls.searchInput;
    _controls.searchText.setVisible(false);
    // The text goes back in before `onSearchChanged` is attached, so restoring it does not start a
    // search.
    input.setText(_controls.searchText.text());
    input.selectAll();
    input.on(Event::CHANGE, this, &FriendPicker::onSearchChanged);
}

void FriendPicker::onFocusOut() {
    TextInput& input = _controls.searchInput;
    // Must come before the input is emptied below. Otherwise that would count as a search for
    // nothing and replace the matches in the list.
    input.off(Event::CHANGE, this);
    _controls.searchText.setText(input.text());
    _controls.searchText.setVisible(true);
    input.setText("");  // or the text would show twice
}

void FriendPicker::onSearchChanged() {
    _controls.list.setItems(searchByName(_searchable, _controls.searchInput.text()));
    onListChanged();
}

void FriendPicker::onSelectAllFriends() {
    selectFirst(_controls.list, _controls.selectAll.toggled() ? std::min(_listedCount, MAX_SELECTED) : 0);
}

void FriendPicker::onListChanged() {
    std::vector<int> selected = _controls.list.selectedIndices();
    // Of 53 selected rows the last 3 in the selection are dropped. Should setting the trimmed
    // selection raise `CHANGE` again, the nested call finds 50 and trims nothing, so this ends
    // there.
    if (std::ssize(selected) > MAX_SELECTED) {
        selected.resize(MAX_SELECTED);
        _controls.list.setSelectedIndices(selected);
    }
    callIfSet(_onChanged, static_cast<int>(selected.size()));
}

}  // namespace pellamor
