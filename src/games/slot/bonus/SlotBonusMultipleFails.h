#pragma once

#include "games/slot/bonus/PrizeBonus.h"
#include "platform/input/TouchEvent.h"

namespace pellamor::slot {

/// A first pick shows how many fails the player has; on a second board, every pick then climbs a ladder of prizes or
/// uses up a fail. The game also ends when the picks or the targets run out, and always on the drawn prize.
class SlotBonusMultipleFails : public PrizeBonus {
public:
    void init(LibraryLoader& library) override;
    void getReady() override { reset(); }
    void start() override;
    void showIntroPopup(Sprite& popup, Callback callback) override;
    void showEndPopup(Sprite& popup, bool shareToggle, Callback callback) override;

private:
    void reset();
    void resetFirstStage();
    void resetSecondStage();

    void onFirstStageTouch(const TouchEvent& event);
    void showFailCounts(const Sprite& picked);

    void onSecondStageTouch(const TouchEvent& event);
    void playFail(const Sprite& target);
    void playHit(const Sprite& target);
    void climb();
    void sendParticles(const std::string& particles, double seconds, const Sprite& target, const DisplayObject* to);
    void afterPick(bool endsGame);

    int rungs() const { return data().bonus ? static_cast<int>(bonus().scoreValues.size()) : 0; }
    /// The meter's child for that many hits, from 0; null when the scene has none.
    DisplayObject* rung(int hits) const;
    Sprite* failGroup() const;

    Sprite* _stage1 = nullptr;
    Sprite* _stage2 = nullptr;
    Sprite* _meter = nullptr;
    DisplayObject* _frame = nullptr;
    std::vector<Sprite*> _firstTargets;
    std::vector<Sprite*> _secondTargets;
    int _failCount = 0;
    int _prizeHitCount = 0;
    bool _block = true;
};

}  // namespace pellamor::slot
