#pragma once

#include "frame/map/GameMap.h"
#include "services/user/IUserObserver.h"

namespace pellamor {

/// The frame around the map: a way out, four controls, the instructions and the tip of a locked game. It drives the
/// map library's scene "main", which the root scene shows as a popup.
class MapScreen : public Owner, public IUserObserver {
public:
    struct Controls {
        Callback powerUps;
        Callback leaderboard;
        Callback account;
        Callback invite;
    };

    explicit MapScreen(Sprite& scene);

    Sprite& scene() const { return *_scene; }
    GameMap& map() const { return *_map; }
    void setControls(Controls controls) { _controls = std::move(controls); }
    /// The way out was tapped. The scene stays until its host takes it down.
    void setCloseCallback(Callback callback) { _closeCallback = std::move(callback); }
    void userUpdate(User& user) override { _map->userUpdate(user); }

private:
    void bindControl(std::string_view name, const Callback& action);
    void showTip(const std::optional<GameMap::Hover>& hover);

    Ref<Sprite> _scene;
    GameMap* _map = nullptr;  // a descendant of the scene, as are the others
    Sprite* _tip = nullptr;
    Controls _controls;
    Callback _closeCallback;
};

}  // namespace pellamor
