/*
 * Connects the side games' windows to their buttons and writes the amount won into their titles.
 * WonWindow does the shared work, and the derived windows supply button names with the callbacks
 * that answer them.
 */
#include "games/blackjack/sidegames/SideGameWindows.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/utils/Coins.h"
#include "core/utils/Utils.h"
#include "platform/text/TextField.h"
#include "scenes/display/BaseButton.h"

namespace pellamor::blackjack {
namespace {

// Used both to register the answer and to find the button again in show, so the two must agree.
constexpr std::string_view HALF_COLLECT = "button-window-find-bonus-king-won-half-collect";

}  // namespace

WonWindow::WonWindow(Sprite& sprite, std::initializer_list<Answer> answers)
    : BoardWindow(sprite, answers), _title(sprite.child<TextField>(sprite.name() + "-title")),
      _template(_title.text()) {}

void WonWindow::show(double value) {
    const TextArguments amount{formatCoins(toCoins(value))};
    // A title known to the localization provider is updated through it. Any other gets its text
    // from the stored template, because the title itself may still hold the last amount.
    if (LocalizationProvider::isRegistered(_title)) {
        LocalizationProvider::setDynamicTextField(_title, amount);
    } else {
        _title.setText(LocalizationProvider::getDynamicString(_template, amount));
    }
    BoardWindow::show();
}

WindowHiLoWon::WindowHiLoWon(Sprite& sprite, Callback onCollect)
    : WonWindow(sprite, {{"button-window-hi-lo-won-collect", std::move(onCollect)}}) {}

WindowFindTheBonusKingWon::WindowFindTheBonusKingWon(Sprite& sprite, Callback onContinue, Callback onCollect,
                                                     Callback onHalfCollect)
    : WonWindow(sprite, {{"button-window-find-bonus-king-won-continue", std::move(onContinue)},
                         {"button-window-find-bonus-king-won-collect", std::move(onCollect)},
                         {HALF_COLLECT, std::move(onHalfCollect)}}) {}

// Hides the one-argument show of WonWindow, so a caller holding this type has to say whether half
// can be collected.
void WindowFindTheBonusKingWon::show(double value, bool halfCollectEnabled) {
    WonWindow::show(value);
    // Set at each show, since it depends on the amount: a win that stands at 1 coin cannot be
    // halved.
    sprite().child<BaseButton>(HALF_COLLECT).setEnabled(halfCollectEnabled);
}

WindowFindTheBonusKing::WindowFindTheBonusKing(Sprite& sprite, Callback onTwoCards, Callback onThreeCards,
                                               Callback onFiveCards)
    : BoardWindow(sprite, {{"button-find-the-bonus-king-2-cards", std::move(onTwoCards)},
                           {"button-find-the-bonus-king-3-cards", std::move(onThreeCards)},
                           {"button-find-the-bonus-king-5-cards", std::move(onFiveCards)}}) {}

}  // namespace pellamor::blackjack
