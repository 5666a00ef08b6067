#pragma once

#include "frame/popups/GamePopups.h"
#include "services/logger/AreaTimer.h"

namespace pellamor {

class BaseButton;
class List;
class TextField;
struct GameInfo;
struct Ranking;

/// The account tab: the player's coins, rank and power-ups, and the games with the levels that unlock them.
class MyTavorinPopup : public UserPopup {
public:
    using GotoGameCallback = std::function<void(const GameInfo&)>;

    void init();

    User* user() const { return _user; }
    void setUser(User& user) override { _user = &user; }
    /// Called after the close callback.
    const GotoGameCallback& gotoGameCallback() const { return _gotoGameCallback; }
    void setGotoGameCallback(GotoGameCallback callback) { _gotoGameCallback = std::move(callback); }

    /// Fills the tab and asks for the ranking. However that ends, the tab then shows and the spinner goes.
    void openPopup();
    void onUpdateRanking(const Ranking& ranking);
    void closePopup();

private:
    void onGameTriggered(Event& event);

    BaseButton* _closeButton = nullptr;
    TextField* _labelCoinsTotal = nullptr;
    TextField* _labelCoinsCollected = nullptr;
    TextField* _labelRankingPosition = nullptr;
    List* _listPowerups = nullptr;
    List* _listGames = nullptr;
    User* _user = nullptr;
    AreaTimer _timeIn;
    GotoGameCallback _gotoGameCallback;
};

}  // namespace pellamor
