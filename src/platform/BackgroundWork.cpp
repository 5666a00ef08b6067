/*
 * Runs pieces of work one by one on a second thread and carries their answers back to the frames.
 * A piece waits in one queue, is done by the thread, and leaves its answer in a second queue,
 * which a repeating timer call empties. One mutex guards both queues, but pieces and answers run
 * outside it, so they can give more work.
 */
#include "platform/BackgroundWork.h"

#include "platform/Runtime.h"

namespace pellamor {

BackgroundWork::BackgroundWork() {
    DelayedCall(Runtime::current().timers(), lifeline(), 0, [this] { answerDone(); }).repeatForever();
}

BackgroundWork::~BackgroundWork() {
    stop();
}

BackgroundWork& BackgroundWork::instance() {
    return service<BackgroundWork>();
}

void BackgroundWork::run(const Owner& owner, Piece piece) {
    const std::lock_guard lock(_mutex);
    // After a stop the piece is dropped without being run.
    if (_stopping) {
        return;
    }
    _waiting.push_back({owner.lifeline(), std::move(piece)});
    if (!_thread.joinable()) {
        _thread = std::thread([this] { work(); });
    }
    _given.notify_one();
}

bool BackgroundWork::isBusy() const {
    const std::lock_guard lock(_mutex);
    return !_waiting.empty() || _doing > 0 || !_done.empty();
}

void BackgroundWork::awaitAll() {
    std::unique_lock lock(_mutex);
    // Stopping ends the wait too, since the waiting pieces are then discarded.
    _finished.wait(lock, [this] { return _stopping || (_waiting.empty() && _doing == 0); });
    _answerable = _done.size();
}

void BackgroundWork::onDispose() {
    stop();
    Owner::onDispose();
}

void BackgroundWork::work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _given.wait(lock, [this] { return _stopping || !_waiting.empty(); });
        if (_stopping) {
            return;
        }
        Given given = std::move(_waiting.front());
        _waiting.pop_front();
        // Keeps the piece visible to isBusy and awaitAll while it is in neither queue.
        ++_doing;
        lock.unlock();
        // Even for an owner that has gone meanwhile: only the frames' thread may look at it.
        Callback reply;
        try {
            reply = given.piece();
        } catch (...) {
            // Kept as the answer, so that it is thrown again between frames.
            reply = [error = std::current_exception()] { std::rethrow_exception(error); };
        }
        // What the piece held goes here, and what it answered between frames.
        given.piece = nullptr;
        lock.lock();
        _done.push_back({std::move(given.owner), std::move(reply)});
        --_doing;
        _finished.notify_all();
    }
}

void BackgroundWork::answerDone() {
    std::deque<Done> answers;
    {
        const std::lock_guard lock(_mutex);
        // If awaitAll counted 2 answers and a third came later, only 2 are taken now.
        const std::size_t count = _onlyWhenAwaited ? std::exchange(_answerable, 0) : _done.size();
        answers.insert(answers.end(), std::make_move_iterator(_done.begin()),
                       std::make_move_iterator(_done.begin() + static_cast<std::ptrdiff_t>(count)));
        _done.erase(_done.begin(), _done.begin() + static_cast<std::ptrdiff_t>(count));
    }
    for (Done& done : answers) {
        // Asked just before each answer, as an earlier one may have ended the owner.
        if (done.owner.isAlive() && done.answer) {
            runLogged("an answer of background work", done.answer);
        }
    }
}

void BackgroundWork::stop() {
    std::deque<Given> unstarted;
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
        unstarted = std::exchange(_waiting, {});
        _given.notify_all();
        _finished.notify_all();
    }
    // Joined without the lock, which the thread needs to finish its piece. A second stop finds
    // nothing to join.
    if (_thread.joinable()) {
        _thread.join();
    }
    // Nothing else is at work now; what was held goes outside the lock, in case its going gives more work.
    const std::deque<Done> unanswered = std::exchange(_done, {});
}

}  // namespace pellamor
