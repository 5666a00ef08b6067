#pragma once

#include "core/events/IGameEventListener.h"
#include "platform/display/Sprite.h"

namespace pellamor {

/// A container that hands game events to a list of listeners, in the order they were added.
class GameEventDispatcher : public Sprite {
public:
    void dispatchGameEvent(const GameEvent& event);
    void dispatchGameEventWith(EventType type, std::any data = {});

    /// Adding twice adds once. A listener is its own owner: it hears nothing once it is disposed.
    template <std::derived_from<Owner> Listener>
    Listener& addGameEventListener(Listener& listener) {
        addSubscriber({&listener, listener.lifeline()});
        return listener;
    }

    template <std::derived_from<Owner> Listener>
    Listener& removeGameEventListener(Listener& listener) {
        std::erase(_listeners, Subscriber{&listener, listener.lifeline()});
        return listener;
    }

private:
    struct Subscriber {
        IGameEventListener* listener;
        Lifeline owner;

        bool operator==(const Subscriber&) const = default;
    };

    void addSubscriber(Subscriber subscriber);
    bool isSubscribed(const Subscriber& subscriber) const;

    std::vector<Subscriber> _listeners;
};

}  // namespace pellamor
