#pragma once

#include "platform/Callback.h"
#include "platform/Lifeline.h"

#include <memory>

namespace pellamor {

class Juggler;

/// A handle on a call that waits in a juggler; see `Owner::delay`. Dropping the handle leaves the call waiting,
/// and an empty or spent handle ignores everything.
class DelayedCall {
public:
    DelayedCall() = default;
    DelayedCall(Juggler& juggler, Lifeline owner, double seconds, Callback callback);

    /// Makes the call come that many times in all, one delay apart.
    DelayedCall& repeat(int times);
    DelayedCall& repeatForever();

    /// Starts the wait over.
    void reset();
    void cancel();
    void pause();
    void resume();
    /// False from the moment the last call begins.
    bool isPending() const;

private:
    class Task;
    std::weak_ptr<Task> _task;
};

}  // namespace pellamor
