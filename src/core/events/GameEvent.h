/*
 * Defines the event that game code passes around: a type from the list below and optional data of
 * whatever kind the sender chooses. `GameEventDispatcher` hands it to its listeners, which tell
 * one action from another by the type. The data is not described by the type system, so the sender
 * and the handlers of a type must agree on what it holds.
 */
#pragma once

#include "platform/events/Event.h"

namespace pellamor {

/// A named action between a game's controller and its screens, with optional data.
class GameEvent : public Event {
public:
    // The text of each constant is its own name, spelling included, as `SWAP_LINE_ALINMATION`
    // shows.
    static constexpr EventType START_GAME = "START_GAME";
    static constexpr EventType START_MANUAL_GAME = "START_MANUAL_GAME";
    static constexpr EventType PLAY = "PLAY";
    static constexpr EventType TURBO_PLAY = "TURBO_PLAY";
    static constexpr EventType AUTO_PLAY = "AUTO_PLAY";
    static constexpr EventType BUY_EXTRABALL = "BUY_EXTRABALL";
    static constexpr EventType BUY_ALL_EXTRABALL = "BUY_ALL_EXTRABALL";
    static constexpr EventType STOP_BUY_ALL_EXTRABALL = "STOP_BUY_ALL_EXTRABALL";
    static constexpr EventType CANCEL_EXTRABALL = "CANCEL_EXTRABALL";
    static constexpr EventType CHANGE_CARDS_UP = "CHANGE_CARDS_UP";
    static constexpr EventType CHANGE_CARDS_DOWN = "CHANGE_CARDS_DOWN";
    static constexpr EventType CHANGE_BET_UP = "CHANGE_BET_UP";
    static constexpr EventType CHANGE_BET_DOWN = "CHANGE_BET_DOWN";
    // The card and the direction of the change are both part of the type, so nothing about them
    // has to travel in the data. With four cards and two directions, a handler has eight types to
    // tell apart.
    static constexpr EventType CARD_1_ON_TO_OFF = "CARD_1_ON_TO_OFF";
    static constexpr EventType CARD_1_OFF_TO_ON = "CARD_1_OFF_TO_ON";
    static constexpr EventType CARD_2_ON_TO_OFF = "CARD_2_ON_TO_OFF";
    static constexpr EventType CARD_2_OFF_TO_ON = "CARD_2_OFF_TO_ON";
    static constexpr EventType CARD_3_ON_TO_OFF = "CARD_3_ON_TO_OFF";
    static constexpr EventType CARD_3_OFF_TO_ON = "CARD_3_OFF_TO_ON";
    static constexpr EventType CARD_4_ON_TO_OFF = "CARD_4_ON_TO_OFF";
    static constexpr EventType CARD_4_OFF_TO_ON = "CARD_4_OFF_TO_ON";
    static constexpr EventType COLLECT_BONUS_ELEMENT = "COLLECT_BONUS_ELEMENT";
    static constexpr EventType PAYLINE_UP = "PAYLINE_UP";
    static constexpr EventType PAYLINE_DOWN = "PAYLINE_DOWN";
    static constexpr EventType BACK_TO_MENU = "BACK_TO_MENU";
    static constexpr EventType CASHOUT = "CASHOUT";
    static constexpr EventType REEL_STOPPED = "REEL_STOPPED";
    static constexpr EventType SKIP_REELS = "SKIP_REELS";
    static constexpr EventType PROCEED = "PROCEED";
    static constexpr EventType REEL_SYMBOL_ANIMATION_FINISHED = "REEL_SYMBOL_ANIMATION_FINISHED";
    static constexpr EventType ASK_BALL = "ASK_BALL";
    static constexpr EventType CHANGE_CARDS = "CHANGE_CARDS";
    static constexpr EventType CHANGE_DENOMINATION = "CHANGE_DENOMINATION";
    static constexpr EventType BONUS_START = "BONUS_START";
    static constexpr EventType BONUS_END = "BONUS_END";
    static constexpr EventType FREEPLAY_GAME = "FREEPLAY_GAME";
    static constexpr EventType BINGOPEXMILL_GAME = "BINGOPEXMILL_GAME";
    static constexpr EventType REFRESH = "REFRESH";
    static constexpr EventType DAUB_NUMBER = "DAUB_NUMBER";
    static constexpr EventType DAUB_TIMER_EXPIRED = "DAUB_TIMER_EXPIRED";
    static constexpr EventType ALL_NUMBERS_DAUBED = "ALL_NUMBERS_DAUBED";
    static constexpr EventType HELP = "HELP";
    static constexpr EventType HELP_NEXT = "HELP_NEXT";
    static constexpr EventType HELP_PREVIOUS = "HELP_PREVIOUS";
    static constexpr EventType HELP_EXIT = "HELP_EXIT";
    static constexpr EventType DECREASE_LINES = "DECREASE_LINES";
    static constexpr EventType INCREASE_LINES = "INCREASE_LINES";
    // Distinct from `CHANGE_BET_DOWN` and `CHANGE_BET_UP`: a handler that matches only that pair
    // does not match this one.
    static constexpr EventType DECREASE_BET = "DECREASE_BET";
    static constexpr EventType INCREASE_BET = "INCREASE_BET";
    static constexpr EventType MAX_BET = "MAX_BET";
    static constexpr EventType UPDATE = "UPDATE";
    static constexpr EventType PRIZE = "PRIZE";
    static constexpr EventType INSUFFICIENT_FUNDS = "INSUFFICIENT_FUNDS";
    // Sent by `localize()` of a localization provider once its registered fields are refilled. It
    // goes out through the provider's own `dispatch`, not `dispatchGameEvent`, and the app's
    // provider and the in-house library's are separate senders.
    static constexpr EventType LOCALIZED = "LOCALIZED";
    static constexpr EventType SWAP_LINE_ALINMATION = "SWAP_LINE_ALINMATION";
    static constexpr EventType PLAY_DATA = "PLAY_DATA";
    static constexpr EventType SHOW_COLLECTIBLES = "SHOW_COLLECTIBLES";
    static constexpr EventType SHOW_UNLOCKED_COLLECTIBLE = "SHOW_UNLOCKED_COLLECTIBLE";
    static constexpr EventType CONSUME_DAUB = "CONSUME_DAUB";
    static constexpr EventType CYCLE_COLLECTIBLES = "CYCLE_COLLECTIBLES";

    // `std::any` keeps the exact type it is given, and a handler must ask for that one: 3 is
    // stored as an `int`, and a plain string literal as a `const char*`, not a `std::string`. What
    // it holds must be copyable.
    explicit GameEvent(EventType type, std::any data = {}) : Event(type, false, std::move(data)) {}
};

}  // namespace pellamor
