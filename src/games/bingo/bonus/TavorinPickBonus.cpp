/*
 * Feeds the round's choices, in order, to whichever targets are picked. After the start and after
 * every pick it checks whether picking can go on, and hands over to showResult when it can't.
 */
#include "games/bingo/bonus/TavorinPickBonus.h"

#include "games/bingo/bonus/TavorinBonusButton.h"
#include "platform/display/Children.h"

namespace pellamor::bingo {

void TavorinPickBonus::init(LibraryLoader& library) {
    BingoBonusScreen::init(library);
    _buttonList = childrenOf<TavorinBonusButton>(child<Sprite>("targetList"));
    for (TavorinBonusButton* target : _buttonList) {
        target->on(Event::TRIGGERED, this, &TavorinPickBonus::onButtonClicked);
    }
}

void TavorinPickBonus::start() {
    std::ranges::for_each(_buttonList, &TavorinBonusButton::playIdle);
    finishUnlessPickable();
}

void TavorinPickBonus::onButtonClicked(const Event& event) {
    // A trigger from a target that is already open or disabled must not use up a choice.
    if (auto* target = event.currentTargetAs<TavorinBonusButton>(); target->isPlayIdle()) {
        reveal(*target, takeFirst(_round.choices));
        finishUnlessPickable();
    }
}

void TavorinPickBonus::finishUnlessPickable() {
    if (_round.choices.empty() || std::ranges::none_of(_buttonList, &TavorinBonusButton::isPlayIdle)) {
        // Disabling comes before the result, so no further pick can change what showResult judges.
        std::ranges::for_each(_buttonList, &TavorinBonusButton::disable);
        showResult();
    }
}

}  // namespace pellamor::bingo
