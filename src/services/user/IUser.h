#pragma once

#include "platform/Lifeline.h"
#include "services/user/IUserObserver.h"

#include <concepts>

namespace pellamor {

/// A record that tells its observers of changes.
class IUser {
public:
    virtual ~IUser() = default;

    /// Tells the observers, in order, once the record has changed at all; a forced update always does.
    virtual void notify(bool forceUpdate = false) = 0;

    /// Adds the observer and updates it at once. It has to be an `Owner` too, and is dropped when it is disposed.
    template <std::derived_from<IUserObserver> Observer>
    void registerObserver(Observer& observer) {
        addObserver(observer, observer.lifeline());
    }

    /// Undoes one registration. Safe during a notification.
    virtual void unregisterObserver(IUserObserver& observer) = 0;

private:
    virtual void addObserver(IUserObserver& observer, Lifeline lifeline) = 0;
};

}  // namespace pellamor
