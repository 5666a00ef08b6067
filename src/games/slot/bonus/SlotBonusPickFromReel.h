#pragma once

#include "games/slot/bonus/PrizeBonus.h"
#include "platform/display/MovieClip.h"
#include "platform/input/TouchEvent.h"
#include "platform/text/TextField.h"

namespace pellamor::slot {

/// Lies over the stopped reels: the player picks one of the three scatter symbols that triggered it.
class SlotBonusPickFromReel : public PrizeBonus {
public:
    SlotBonusPickFromReel() { setShouldRemoveUnderlyingScreen(false); }

    void init(LibraryLoader& library) override;
    void setData(PrizeEntry entry) override;
    /// Puts the targets on their symbols and sets them moving.
    void continueAnimationsAndSounds() override;
    void start() override;
    void showIntroPopup(Sprite& popup, Callback callback) override;
    void showEndPopup(Sprite& popup, bool shareToggle, Callback callback) override;

private:
    struct Target {
        Sprite* holder;
        MovieClip* idle;
        MovieClip* click;
        TextField* text;
    };

    void reset();
    void onTouch(const TouchEvent& event);
    void open(const Target& picked);

    std::vector<Target> _targets;
};

}  // namespace pellamor::slot
