/*
 * Fills the help page with figures from the game's maths each time it is shown.
 */
#include "games/bingo/TavorinBingoHelpScreen.h"

#include "core/l10n/LocalizationProvider.h"
#include "games/bingo/components/PatternManager.h"
#include "games/bingo/math/IBingoMath.h"
#include "platform/text/TextField.h"

namespace pellamor::bingo {

void TavorinBingoHelpScreen::showHelpScreen() {
    HelpScreen::showHelpScreen();
    // Without maths the page stays as the base class shows it, so `setMath` has to come before the
    // page is opened.
    if (!_math) {
        return;
    }
    if (auto* body = findAGivenGameObjectByName<TextField>("help_page_1_body", *this)) {
        LocalizationProvider::setText(*body, "${help_page_1_body}", {_math->totalBallsBase()});
    }
    if (auto* paytable = findAGivenGameObjectByName<PatternManager>("pattern_group", *this)) {
        paytable->setBet(1, _math->patterns());
    }
}

}  // namespace pellamor::bingo
