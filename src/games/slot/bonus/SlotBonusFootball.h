#pragma once

#include "games/slot/bonus/SlotBonusPick.h"
#include "scenes/display/Button.h"

namespace pellamor::slot {

/// One penalty kick: a goal when the drawn prize is above 0, else a save. Of its base it keeps only the popups.
class SlotBonusFootball : public SlotBonusPick {
public:
    void init(LibraryLoader& library) override;
    void reset() override;
    void start() override;
    void showEndPopup(Sprite& popup, bool shareToggle, Callback callback) override;

private:
    bool isGoal() const { return _totalWon > 0; }
    void kick(int spot);
    MovieClip& chooseDive(int spot) const;
    void launchBall(int spot);
    void onBallArrived(int spot);
    void showResult();

    std::vector<Button*> _spots;  // in reading order, three to a row
    TextField* _prize = nullptr;
    MovieClip* _player = nullptr;
    DisplayObject* _goalKeeperIdle = nullptr;
    std::vector<MovieClip*> _dives;
    DisplayObject* _ball = nullptr;
    Point _ballInitPos;
};

}  // namespace pellamor::slot
