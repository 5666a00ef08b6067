#pragma once

#include "platform/events/Event.h"

#include <string>

namespace pellamor {

enum class Key { Other, Space, Enter, Escape, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End };

/// Told to every object on the stage that listens, hidden or not.
class KeyEvent : public Event {
public:
    static constexpr EventType KEY_DOWN = "keyDown";
    static constexpr EventType KEY_UP = "keyUp";
    static constexpr EventType TEXT_INPUT = "textInput";

    KeyEvent(EventType type, Key key, std::string text = {}) : Event(type), key(key), text(std::move(text)) {}

    Key key;
    std::string text;  ///< what was typed, in UTF-8; only with `TEXT_INPUT`
};

}  // namespace pellamor
