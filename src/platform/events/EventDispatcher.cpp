/*
 * Keeps listeners in priority order and tells them of events, first at the target and then up its
 * chain of parents. The list is copy-on-write: adding or removing builds a new vector, while a
 * dispatch under way holds the one it began with. Both share the same `Listener` objects, so a
 * `removed` mark also reaches dispatches already running. Changes to the list end in
 * `replaceListeners`, which tells the subclass through `onListenersChanged`.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <string>

namespace pellamor {

struct EventDispatcher::Listener {
    std::string type;
    const Owner* owner;
    Lifeline ownerAlive;
    MethodId method;
    Call call;
    int priority;
    bool once;
    bool removed = false;

    bool isLive() const { return !removed && ownerAlive.isAlive(); }
    bool hears(EventType heard) const { return type == heard && isLive(); }
};

void EventDispatcher::addListener(EventType type, const Owner& owner, MethodId method, Call call, int priority,
                                  bool once) {
    // Dead listeners are dropped before the search for a duplicate, so a new owner at a reused
    // address is not mistaken for an old one.
    Listeners listeners = liveListeners();
    const auto isSame = [&](const auto& other) {
        return other->type == type && other->owner == &owner && other->method == method;
    };
    if (isDisposed() || (method != MethodId{} && std::ranges::any_of(listeners, isSame))) {
        return;
    }
    // The first lower priority marks the place: adding 0 to 5, 0, -1 puts it after the existing 0,
    // which keeps equals in the order they were added.
    const auto place = std::ranges::find_if(listeners, [&](const auto& other) { return other->priority < priority; });
    listeners.insert(place, std::make_shared<Listener>(Listener{std::string(type), &owner, owner.lifeline(), method,
                                                                std::move(call), priority, once}));
    replaceListeners(std::make_shared<const Listeners>(std::move(listeners)));
}

void EventDispatcher::removeListeners(EventType type, const Owner* owner, MethodId method) {
    if (!_listeners) {
        return;
    }
    for (const auto& listener : *_listeners) {
        // The mark silences the listener in a dispatch that still holds the old list; rebuilding
        // the list alone would not.
        listener->removed |= listener->type == type && (!owner || listener->owner == owner) &&
                             (method == MethodId{} || listener->method == method);
    }
    replaceListeners(std::make_shared<const Listeners>(liveListeners()));
}

// Marks as well as drops, so a dispatch under way falls silent too; `onDispose` only drops.
void EventDispatcher::offAll() {
    if (const auto listeners = _listeners) {
        for (const auto& listener : *listeners) {
            listener->removed = true;
        }
        replaceListeners(nullptr);
    }
}

void EventDispatcher::replaceListeners(std::shared_ptr<const Listeners> listeners) {
    _listeners = std::move(listeners);
    onListenersChanged();
}

// Needs a list; `hasListener` checks for null first.
bool EventDispatcher::findListener(EventType type) const {
    return std::ranges::any_of(*_listeners, [&](const auto& listener) { return listener->hears(type); });
}

EventDispatcher::Listeners EventDispatcher::liveListeners() const {
    Listeners live;
    if (_listeners) {
        std::ranges::copy_if(*_listeners, std::back_inserter(live), &Listener::isLive);
    }
    return live;
}

void EventDispatcher::dispatch(Event& event) {
    // The route is fixed beforehand: a listener may well take the target off the display.
    std::vector<EventDispatcher*> route;
    for (auto* next = event.bubbles() ? bubbleParent() : nullptr; next; next = next->bubbleParent()) {
        if (next->hasListener(event.type())) {
            route.push_back(next);
        }
    }
    event._target = this;
    event._stopped = event._stoppedImmediately = false;
    tellListeners(event);
    for (EventDispatcher* next : route) {
        if (!event._stopped) {
            next->tellListeners(event);
        }
    }
}

void EventDispatcher::dispatch(EventType type, std::any data) {
    Event event(type, false, std::move(data));
    dispatch(event);
}

void EventDispatcher::bubble(EventType type, std::any data) {
    Event event(type, true, std::move(data));
    dispatch(event);
}

void EventDispatcher::tellListeners(Event& event) {
    // This copy keeps the list alive while a listener replaces `_listeners`.
    const auto listeners = _listeners;
    if (!listeners) {
        return;
    }
    event._currentTarget = this;
    for (const auto& listener : *listeners) {
        if (!event._stoppedImmediately && listener->hears(event.type())) {
            // Marked before the call, so that a nested dispatch of the same type from within the
            // listener does not call it again.
            listener->removed = listener->once;
            runLogged(listener->type.c_str(), [&] { listener->call(event); });
        }
    }
}

void EventDispatcher::onDispose() {
    // An event under way still reaches its other listeners: closing a popup must not hide the tap from them.
    replaceListeners(nullptr);
    Owner::onDispose();
}

}  // namespace pellamor
