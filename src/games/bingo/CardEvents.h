#pragma once

#include "core/events/GameEvent.h"
#include "games/bingo/math/Marking.h"

#include <array>

namespace pellamor::bingo {

/// The events that ask for a card to be switched, by card.
struct CardEvents {
    EventType switchOff;
    EventType switchOn;
};

inline constexpr std::array<CardEvents, MAX_CARDS> CARD_EVENTS{{
    {GameEvent::CARD_1_ON_TO_OFF, GameEvent::CARD_1_OFF_TO_ON},
    {GameEvent::CARD_2_ON_TO_OFF, GameEvent::CARD_2_OFF_TO_ON},
    {GameEvent::CARD_3_ON_TO_OFF, GameEvent::CARD_3_OFF_TO_ON},
    {GameEvent::CARD_4_ON_TO_OFF, GameEvent::CARD_4_OFF_TO_ON},
}};

}  // namespace pellamor::bingo
