#pragma once

#include "frame/popups/GamePopups.h"
#include "scenes/display/renderers/LibraryUser.h"
#include "services/logger/AreaTimer.h"

#include <array>

namespace pellamor {

class List;
struct Leaderboard;
struct RankedPlayer;

/// A podium of the three best players, over a list of those around ours.
class TavorinLeaderBoardPopup : public UserPopup, public LibraryUser {
public:
    /// Asks for the leaderboard behind the spinner.
    void init();

    User* user() const { return _user; }
    void setUser(User& user) override { _user = &user; }
    void onUpdateRanking(const Leaderboard& board);
    void closePopup();

    /// A name as the podium shows it, cut down towards 14 characters.
    static std::string shortName(const std::string& name);

private:
    void fillPlace(Sprite& place, const RankedPlayer& player) const;
    void fillList(const std::vector<RankedPlayer>& players);

    List* _list = nullptr;
    std::array<Sprite*, 3> _topRanking{};
    User* _user = nullptr;
    AreaTimer _timeIn;
};

}  // namespace pellamor
