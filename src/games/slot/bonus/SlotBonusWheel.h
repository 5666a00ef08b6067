#pragma once

#include "games/slot/MiniGame.h"
#include "platform/text/TextField.h"
#include "scenes/display/Button.h"

namespace pellamor::slot {

/// A wheel that the player spins, and that stops on the drawn prize.
class SlotBonusWheel : public MiniGame {
public:
    static constexpr double WHEEL_SPIN_TIME = 6;
    static constexpr double SHOW_PRIZE_DELAY = 2;

    /// An item that some slices can stand for in place of a value.
    struct Collectible {
        std::string type;
        std::string name;  ///< a key of the in-house text table
        std::vector<int> indexes;
        bool collected = false;
    };

    void init(LibraryLoader& library) override;
    /// Also labels the wheel, so that it fades in with its values on.
    void setData(PrizeEntry entry) override;
    void setCollectibles(std::vector<Collectible> collectibles) { _collectibles = std::move(collectibles); }
    void reset();
    void start() override;
    void showIntroPopup(Sprite& popup, Callback callback) override;
    void showEndPopup(Sprite& popup, bool shareToggle, Callback callback) override;

private:
    struct Label {
        TextField* field;
        Color originalColor;
    };

    void labelSlices();
    TextField* labelSlice(int slice);
    int choosePrizeSlice() const;
    void spin();
    void onStopped();

    std::vector<Collectible> _collectibles;
    Sprite* _wheel = nullptr;
    Sprite* _align = nullptr;
    Button* _spinButton = nullptr;
    Sprite* _animOnSpin = nullptr;  // optional
    std::map<int, Label> _labels;   // by slice
    int _prizeIndex = 0;
};

}  // namespace pellamor::slot
