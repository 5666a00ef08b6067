#pragma once

#include "platform/Owner.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace pellamor {

/// Work done away from the frames, on a thread of its own, one piece at a time in the order given. What a piece
/// answers is run between frames, in the same order.
///
///     BackgroundWork::instance().run(*this, [bytes = std::move(bytes)] {
///         Bitmap decoded = Bitmap::decode("sheet", bytes);  // touches nothing that the frames use
///         return [this, decoded = std::move(decoded)]() mutable { show(std::move(decoded)); };
///     });
class BackgroundWork : public Owner {
public:
    /// Runs on the other thread and answers what is to run between frames; it must touch nothing that the frames use.
    /// What it throws is logged between frames.
    using Piece = std::function<Callback()>;

    BackgroundWork();
    ~BackgroundWork() override;
    static BackgroundWork& instance();

    /// The answer runs in a step after this one, and not at all once the owner has gone.
    void run(const Owner& owner, Piece piece);

    /// Whether any piece has yet to be done or answered.
    bool isBusy() const;
    /// Blocks until every piece given so far has been done. No answer runs in here.
    void awaitAll();
    /// For play that calls `awaitAll` before every step: from then on each answer runs in the step after its piece was
    /// given, however soon it was done.
    void answerOnlyWhenAwaited() { _onlyWhenAwaited = true; }

protected:
    void onDispose() override;

private:
    struct Given {
        Lifeline owner;
        Piece piece;
    };
    struct Done {
        Lifeline owner;
        Callback answer;
    };

    void work();
    void answerDone();
    void stop();

    mutable std::mutex _mutex;
    std::condition_variable _given;
    std::condition_variable _finished;
    std::deque<Given> _waiting;
    std::deque<Done> _done;
    std::size_t _doing = 0;       // taken by the thread and not yet among the done
    std::size_t _answerable = 0;  // of the done, while answers wait for `awaitAll`
    bool _stopping = false;
    bool _onlyWhenAwaited = false;
    std::thread _thread;
};

}  // namespace pellamor
