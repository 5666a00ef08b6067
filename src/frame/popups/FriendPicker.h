#pragma once

#include "platform/Owner.h"
#include "scenes/display/renderers/RowRecords.h"
#include "services/facebook/FacebookMessages.h"

namespace pellamor {

class Button;
class List;
class TextField;
class TextInput;

/// By a plain comparison of the names, so capitals come before small letters.
void sortNames(std::vector<Friend>& friends);
/// Those whose name contains the text, in capitals or not.
std::vector<Friend> searchByName(const std::vector<Friend>& friends, const std::string& text);
/// Of a list of friends, in the order in which they were selected.
FriendIds selectedFriendIds(const List& list);
/// Replaces the selection by at most that many rows from the top.
void selectFirst(List& list, int count);

/// Works a list of friends to choose from, its search box and its "select all" toggle.
class FriendPicker : public Owner {
public:
    /// As many as one request may go to.
    static constexpr int MAX_SELECTED = 50;
    /// The size of the pictures to ask Facebook for.
    static constexpr int PICTURE_SIZE = 60;

    struct Controls {
        List& list;
        TextInput& searchInput;
        TextField& searchText;  ///< stands in for the input while that has no focus
        Button& selectAll;
    };

    /// `onChanged` is told how many friends are selected.
    FriendPicker(Controls controls, std::function<void(int)> onChanged);

    /// Who a search looks through, whichever friends are listed.
    void setSearchable(std::vector<Friend> friends) { _searchable = std::move(friends); }
    void show(const std::vector<Friend>& friends);
    /// Also empties the search box and switches "select all" off.
    void clearSelection();

    /// In the order in which they were selected.
    FriendIds selectedIds() const;

private:
    void onFocusIn();
    void onFocusOut();
    void onSearchChanged();
    void onSelectAllFriends();
    void onListChanged();

    Controls _controls;
    std::function<void(int)> _onChanged;
    std::vector<Friend> _searchable;
    int _listedCount = 0;  // before any search
};

}  // namespace pellamor
