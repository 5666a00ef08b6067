#pragma once

#include "games/slot/bonus/ValuePickBonus.h"

namespace pellamor::slot {

/// The player turns over a fixed number of targets, and a row of lamps counts the picks.
class SlotBonusPick : public ValuePickBonus {
public:
    void init(LibraryLoader& library) override;
    void reset() override;
    void getReady() override { reset(); }
    void start() override;
    void showIntroPopup(Sprite& popup, Callback callback) override;
    void showEndPopup(Sprite& popup, bool shareToggle, Callback callback) override;
    void onGameEnds(const Callback& callback);

protected:
    void pick(const Target& target) override;

private:
    void showPrize();

    Sprite* _pickDisplayHolder = nullptr;  // optional
    int _pickCounter = 0;
};

}  // namespace pellamor::slot
