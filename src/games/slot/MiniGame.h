#pragma once

#include "frame/game/BonusScreen.h"
#include "games/slot/math/SlotTicket.h"

namespace pellamor::slot {

/// The base of the slots' bonus and free-spin games. They replay what was drawn with the ticket, and credit nothing.
///
/// The slot game calls `setData`, `showIntroPopup`, `start`, and after the end callback `showEndPopup`. Where the scene
/// names no such popup, it calls `getReady` in place of the first and `end` in place of the last.
class MiniGame : public BonusScreen {
public:
    /// The feature's prize entry: our own copy, free to be used up.
    const PrizeEntry& data() const { return _data; }
    virtual void setData(PrizeEntry entry) { _data = std::move(entry); }

    /// For a screen that resets itself as part of its intro.
    virtual void getReady() {}

    /// Drops the popup in to the sound "pop_intro".
    void showIntroPopup(Sprite& popup, Callback callback) override;
    /// Drops the popup in, and shares the bonus's own prize while its toggle is on. An override fills the popup first.
    void showEndPopup(Sprite& popup, bool shareToggle, Callback callback) override;

    void setButtonBar(Sprite* bar) { _btnbar = bar; }
    /// Shown and opaque, or hidden and transparent.
    void setShown(bool shown);
    void setBounds(const Rect& bounds);

protected:
    /// Throws when the entry is not a bonus.
    BonusResult& bonus() { return _data.bonus.value(); }
    const BonusResult& bonus() const { return _data.bonus.value(); }

    static void stopReelSounds();

    PrizeEntry _data;
    Sprite* _btnbar = nullptr;
};

}  // namespace pellamor::slot
