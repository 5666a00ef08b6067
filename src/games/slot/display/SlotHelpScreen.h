#pragma once

#include "games/slot/math/SlotRules.h"
#include "scenes/display/HelpScreen.h"

namespace pellamor::slot {

/// A slot's help. Under a group named after a symbol, "txt_1" tells what five of it pay, "txt_2" four, and so on.
class SlotHelpScreen : public HelpScreen {
public:
    /// The pays are shown for a bet of 1, whatever the current one.
    void showSlotHelpScreen(const std::vector<PayRow>& paytable, int currentBet = 0);
    /// Throws: this help cannot open without its paytable.
    void showHelpScreen() override;
};

}  // namespace pellamor::slot
