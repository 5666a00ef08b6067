#pragma once

#include "frame/map/GameMap.h"
#include "frame/popups/Popup.h"
#include "services/user/IUserObserver.h"

namespace pellamor {

/// The frame around the map: a way out, four controls, the instructions and the tip of a locked game.
class MapScreen : public Popup, public IUserObserver {
public:
    struct Controls {
        Callback powerUps;
        Callback leaderboard;
        Callback account;
        Callback invite;
    };

    void init();

    GameMap& map() const { return *_map; }
    void setControls(Controls controls) { _controls = std::move(controls); }
    void userUpdate(User& user) override { _map->userUpdate(user); }

private:
    void bindControl(std::string_view name, const Callback& action);
    void showTip(const std::optional<GameMap::Hover>& hover);

    GameMap* _map = nullptr;
    Sprite* _tip = nullptr;
    Controls _controls;
};

}  // namespace pellamor
