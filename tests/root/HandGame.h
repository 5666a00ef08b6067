#pragma once

#include "frame/game/Game.h"
#include "frame/game/components/AppButtonBar.h"
#include "services/logger/UserLogger.h"
#include "services/progression/GameProgression.h"
#include "services/user/User.h"

namespace pellamor {

/// A game without screens, whose rounds a test plays by hand. It writes down what the root scene tells it.
class HandGame : public Game {
public:
    explicit HandGame(std::string& journal) : _journal(journal) {}

    void init() override { _journal += "init "; }
    void ready() override { _journal += "ready "; }
    void playFreeRounds() override { _journal += "free "; }
    void bindAppButtonBar(AppButtonBar& bar) override {
        _appButtonBar = refTo(bar);
        _journal += "bar ";
    }
    void openExternalPopup() override { isHeld = true; }
    void closeExternalPopup() override { isHeld = false; }
    void closeGame() override {
        _journal += "close ";
        if (_round) {
            settle();
        }
    }

    void startRound(int stake, int win) {
        _round.emplace(_user->uid(), _gameInfo.id, stake, 1, stake, _user->coins());
        _round->won_total = win;
        _user->debit(stake);
        _user->save();
        GameProgression::addcoins(*_user, stake);
        _gameRoundStartCallback();
    }

    /// True when the game has to wait for a popup.
    bool playRound(int stake, int win) {
        startRound(stake, win);
        settle();
        return _gameRoundEndCallback();
    }

    bool isHeld = false;

private:
    void settle() {
        _user->credit(_round->won_total);
        _user->save();
        _round->coins_end = _user->coins();
        UserLogger::getInstance().logRound(*std::exchange(_round, std::nullopt));
    }

    std::string& _journal;
    std::optional<RoundHistory> _round;
};

}  // namespace pellamor
