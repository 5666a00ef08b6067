/*
 * Writes the paytable's rows into the fields of their symbols, then localizes and opens the help.
 */
#include "games/slot/display/SlotHelpScreen.h"

#include "core/l10n/LocalizationProvider.h"
#include "games/slot/component/ReelConfiguration.h"
#include "platform/text/TextField.h"

namespace pellamor::slot {

void SlotHelpScreen::showSlotHelpScreen(const std::vector<PayRow>& paytable, int /*currentBet*/) {
    for (const PayRow& row : paytable) {
        const auto* pays = findAGivenGameObjectByName<Sprite>(row.symbol, *this);
        // With five columns, a match of 5 gives txt_1 and a match of 3 gives txt_3.
        const std::string fieldName = "txt_" + std::to_string(REEL_COLUMNS + 1 - row.match);
        // Rows without a group or a field are skipped.
        if (auto* field = pays ? pays->findChild<TextField>(fieldName) : nullptr) {
            LocalizationProvider::setDynamicTextField(*field, {row.match, row.value});
        }
    }
    LocalizationProvider::localize();
    // Named by its class, since our own override throws.
    HelpScreen::showHelpScreen();
}

void SlotHelpScreen::showHelpScreen() {
    throw std::logic_error("SHOULD CALL SHOWSLOTHELPSCREEN");
}

}  // namespace pellamor::slot
