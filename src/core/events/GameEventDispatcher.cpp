/*
 * Delivers game events to the listeners one after another, during the call, and keeps the list
 * free of duplicates.
 */
#include "core/events/GameEventDispatcher.h"

#include <algorithm>

namespace pellamor {

void GameEventDispatcher::dispatchGameEvent(const GameEvent& event) {
    // From a copy, since a listener may add or remove others.
    for (const Subscriber& subscriber : std::vector(_listeners)) {
        // Asked anew for each, as an earlier listener may have removed or disposed this one. A
        // listener added meanwhile waits for the next event.
        if (subscriber.owner.isAlive() && isSubscribed(subscriber)) {
            subscriber.listener->handleGameEvent(event);
        }
    }
}

void GameEventDispatcher::dispatchGameEventWith(EventType type, std::any data) {
    dispatchGameEvent(GameEvent(type, std::move(data)));
}

void GameEventDispatcher::addSubscriber(Subscriber subscriber) {
    if (!isSubscribed(subscriber)) {
        _listeners.push_back(std::move(subscriber));
    }
}

bool GameEventDispatcher::isSubscribed(const Subscriber& subscriber) const {
    return std::ranges::find(_listeners, subscriber) != _listeners.end();
}

}  // namespace pellamor
