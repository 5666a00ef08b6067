#pragma once

#include "frame/game/components/AppButtonBar.h"

namespace pellamor {

/// The bar of the slot games: it adds the choice of lines, and a button that skips through free spins.
class AppSlotButtonBar : public AppButtonBar {
public:
    void init() override;
    void release() override;

    void setMaxLines(int maxLines);
    void setLines(int lines);

    /// Shows the skip button in place of play and cancel.
    void setFreeSpinMode();
    void setNormalMode();

    /// Play stays enabled, since a tap stops the reels.
    void setInGameStatus() override;
    void setDisabled() override;

private:
    Selector* _linesSelector = nullptr;
    TamselButton* _fsSkipButton = nullptr;
};

}  // namespace pellamor
