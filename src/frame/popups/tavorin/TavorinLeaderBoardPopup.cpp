/*
 * Shows the leaderboard as three podium places and a list in which the player's own row is
 * selected. `init()` binds the controls and sends the request; its answer reaches
 * `onUpdateRanking()`, which fills the podium from `top3` and the list from `me`. Success and
 * failure both take the spinner down. `closePopup()` logs the time counted since `init()`.
 */
#include "frame/popups/tavorin/TavorinLeaderBoardPopup.h"

#include "core/sounds/SoundManager.h"
#include "core/utils/Utf16.h"
#include "core/utils/Utils.h"
#include "frame/popups/tavorin/TavorinSounds.h"
#include "platform/controls/ImageLoader.h"
#include "platform/controls/List.h"
#include "platform/text/TextField.h"
#include "scenes/display/AlertDialog.h"
#include "scenes/display/LoaderIcon.h"
#include "scenes/display/renderers/LeaderboardItemRenderer.h"
#include "scenes/loaders/LibraryLoader.h"
#include "services/user/Rankings.h"
#include "services/user/User.h"

#include <algorithm>

namespace pellamor {
namespace {

constexpr std::string_view UNKNOWN_PICTURE = "unknown";
constexpr Size PICTURE_SIZE{37, 37};
constexpr std::size_t NAME_LENGTH = 14;
constexpr double SCROLL_SECONDS = 2;

}  // namespace

void TavorinLeaderBoardPopup::init() {
    child("close_btn").on(Event::TRIGGERED, this, &TavorinLeaderBoardPopup::closePopup);
    _list = &child<List>("leader_board_list");
    // The order matters: place `i` here receives `top3[i]`.
    _topRanking = {&child<Sprite>("p1"), &child<Sprite>("p2"), &child<Sprite>("p3")};
    _timeIn.start();

    loadLeaderboard(*this, guard(&TavorinLeaderBoardPopup::onUpdateRanking), [](const RequestFailure&) {
        LoaderIcon::getInstance().finishLoading();
        AlertDialog::getInstance().setMessage("Error updating leaderboard.");
    });
    LoaderIcon::getInstance().startLoading();
    playEffect(OPEN_POPUP_SOUND);
}

void TavorinLeaderBoardPopup::onUpdateRanking(const Leaderboard& board) {
    LoaderIcon::getInstance().finishLoading();
    // Bounded by both sizes: with two players in `top3`, only `p1` and `p2` are filled and `p3`
    // keeps what it showed.
    for (std::size_t i = 0; i < std::min(board.top3.size(), _topRanking.size()); ++i) {
        fillPlace(*_topRanking.at(i), board.top3[i]);
    }
    fillList(board.me);
}

void TavorinLeaderBoardPopup::closePopup() {
    _list->clearSelection();
    _timeIn.log("leaderboard");
    requestClose();
}

std::string TavorinLeaderBoardPopup::shortName(const std::string& name) {
    // Unlike the list, the podium spells out the last of three words however long it is.
    if (std::ranges::count(name, ' ') == 2) {
        // The second part keeps its leading space, so the two join without another: "Maria Anna
        // Montgomery" gives "Maria" and " Montgomery". That makes 16 units, over the 14, and is
        // returned whole. "Ann May Lee" gives "Ann Lee", 7 units, and goes to the list's own rule
        // with its full name.
        std::string firstAndLast = name.substr(0, name.find(' ')) + name.substr(name.rfind(' '));
        if (utf16Length(firstAndLast) > NAME_LENGTH) {
            return firstAndLast;
        }
    }
    return LeaderboardItemRenderer::shortName(name);
}

void TavorinLeaderBoardPopup::fillPlace(Sprite& place, const RankedPlayer& player) const {
    place.child<TextField>("label_1").setText(shortName(player.username));
    place.child<TextField>("label_2").setText(formatCoins(player.coinsCollected));
    auto& icon = place.child<ImageLoader>("icon");
    // A missing picture and an empty address both end in the placeholder.
    if (player.picture && !player.picture->empty()) {
        icon.setSize(PICTURE_SIZE);
        icon.setSource(*player.picture);
    } else {
        icon.setSource(library()->getTexture(UNKNOWN_PICTURE));
    }
}

void TavorinLeaderBoardPopup::fillList(const std::vector<RankedPlayer>& players) {
    std::vector<LeaderboardEntry> rows;
    // Stays -1 when no user is set or none of the rows is the player's.
    int ownIndex = -1;
    for (const RankedPlayer& player : players) {
        if (_user && player.userId == std::int64_t{_user->uid()}) {
            // Taken before the row is added, so it equals the index that the row is about to get:
            // with two rows in place, ours becomes index 2.
            ownIndex = static_cast<int>(rows.size());
        }
        rows.push_back({player.position, player.username, player.coinsCollected, player.picture.value_or("")});
        if (!player.picture) {
            rows.back().picture = library()->getTexture(UNKNOWN_PICTURE);
        }
    }
    _list->setItems(rows);
    _list->setSelectedIndex(ownIndex);
    _list->scrollToIndex(ownIndex, SCROLL_SECONDS);
}

}  // namespace pellamor
