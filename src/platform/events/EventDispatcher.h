#pragma once

#include "platform/Owner.h"
#include "platform/events/Event.h"

#include <array>
#include <bit>
#include <cstdint>

namespace pellamor {

/// Keeps listeners and tells them of events.
///
/// A listener belongs to an owner and goes when either side is disposed. It is a member function of the owner or a
/// lambda, and takes nothing, an `Event&`, or the kind of event that its type carries (`const TouchEvent&`).
/// Listeners hear in order of priority, highest first, then in the order they were added. One that is added during a
/// dispatch does not hear that event, nor does one that is removed before its turn. What a listener throws is logged.
class EventDispatcher : public Owner {
public:
    /// Adding the same member function of the same owner twice adds it once; lambdas are always added.
    template <class T, class Handler>
    void on(EventType type, T* owner, Handler handler, int priority = 0) {
        addListener(type, *owner, identify(handler), adapt(owner, handler), priority, false);
    }

    /// As `on`, but the listener is removed just before it first hears.
    template <class T, class Handler>
    void once(EventType type, T* owner, Handler handler) {
        addListener(type, *owner, identify(handler), adapt(owner, handler), 0, true);
    }

    template <class Method>
    void off(EventType type, const Owner* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "a lambda has no name to be removed by");
        removeListeners(type, owner, identify(method));
    }

    /// Removes the owner's listeners of that type, or without an owner everyone's.
    void off(EventType type, const Owner* owner = nullptr) { removeListeners(type, owner, {}); }
    void offAll();
    bool hasListener(EventType type) const { return _listeners && findListener(type); }

    void dispatch(Event& event);
    void dispatch(EventType type, std::any data = {});
    /// Dispatches an event that goes on to the parent, and so on up to the stage.
    void bubble(EventType type, std::any data = {});

protected:
    void onDispose() override;
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    /// After listeners were added or removed. One whose owner has gone, or that was heard once, may still count as
    /// a listener until the next change.
    virtual void onListenersChanged() {}

private:
    using MethodId = std::array<std::uintptr_t, 2>;  // all zero for a lambda
    using Call = std::function<void(Event&)>;
    struct Listener;
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    template <class Handler>
    static MethodId identify(const Handler& handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return std::bit_cast<MethodId>(handler);
        } else {
            return {};
        }
    }

    // Only named inside decltype, to read off the parameter of a member function or lambda.
    template <class Result, class Class, class Parameter>
    static Parameter parameterOf(Result (Class::*)(Parameter));
    template <class Result, class Class, class Parameter>
    static Parameter parameterOf(Result (Class::*)(Parameter) const);

    template <class T, class Handler>
    static Call adapt([[maybe_unused]] T* owner, Handler handler) {
        if constexpr (std::is_invocable_v<Handler, T*>) {
            return [owner, handler](Event&) { (owner->*handler)(); };
        } else if constexpr (std::is_member_function_pointer_v<Handler>) {
            using Parameter = decltype(parameterOf(handler));
            return [owner, handler](Event& event) { (owner->*handler)(dynamic_cast<Parameter>(event)); };
        } else if constexpr (std::is_invocable_v<Handler>) {
            return [handler](Event&) mutable { handler(); };
        } else {
            using Parameter = decltype(parameterOf(&Handler::operator()));
            return [handler](Event& event) mutable { handler(dynamic_cast<Parameter>(event)); };
        }
    }

    void addListener(EventType type, const Owner& owner, MethodId method, Call call, int priority, bool once);
    void removeListeners(EventType type, const Owner* owner, MethodId method);
    bool findListener(EventType type) const;
    void tellListeners(Event& event);
    Listeners liveListeners() const;
    void replaceListeners(std::shared_ptr<const Listeners> listeners);

    // Replaced, never changed, so that a dispatch can go on over the list that it began with.
    std::shared_ptr<const Listeners> _listeners;
};

}  // namespace pellamor
