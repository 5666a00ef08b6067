#pragma once

#include "games/bingo/BingoBonusScreen.h"

namespace pellamor {
class TextField;
class TouchEvent;
}  // namespace pellamor

namespace pellamor::bingo {

/// A first pick tells how many fails are allowed. Every pick after it climbs a ladder of prizes or costs a fail.
class RivizudBonus : public BingoBonusScreen {
public:
    RivizudBonus();

    void init(LibraryLoader& library) override;
    void start() override;
    void showEndPopup(Sprite& popup, bool shareToggle, Callback callback) override;
    /// Back to a closed first stage.
    void reset();

protected:
    Size popupArea() const override { return DEFAULT_SCREEN_SIZE; }
    /// The popup has had its prize since the climb ended.
    void fillEndPopup(Sprite& /*popup*/) override {}

private:
    void resetStage1();
    void resetStage2();
    void onStage1Touch(const TouchEvent& event);
    void revealFails(const Sprite& picked);
    void openStage2();
    void onStage2Touch(const TouchEvent& event);
    void onPrizeShown();
    void onFailShown();
    /// Ends the climb when it is `over` or nothing is left to pick, and else waits for the next pick.
    void goOnUnless(bool over);

    Sprite* _stage1 = nullptr;
    Sprite* _stage2 = nullptr;
    Sprite* _stage1_targets = nullptr;
    Sprite* _stage2_targets = nullptr;
    Sprite* _fail_sign = nullptr;
    Sprite* _current_fail_group = nullptr;  ///< null when the scene has none for that many fails
    TextField* _fail_text = nullptr;
    Sprite* _metterboard = nullptr;
    DisplayObject* _metter_sign = nullptr;
    TextField* _popupWonText = nullptr;
    int _failCount = 0;
    int _prizeHitCount = 0;
    bool _block = false;  ///< a pick of the second stage is being shown
};

}  // namespace pellamor::bingo
