/*
 * Passes writes and removals to a worker thread through the single slot `_next`, guarded by
 * `_mutex`. `_asked` wakes the worker for a task or the end; `_idle` tells waiting callers that it
 * has finished one. The worker's failures are kept for `takeProblem`, while those of `writeNow` go
 * straight to its caller.
 */
#include "platform/storage/KeptFile.h"

#include <system_error>

namespace pellamor {

KeptFile::KeptFile(FileAccess access) : _access(access) {}

KeptFile::~KeptFile() {
    {
        const std::lock_guard lock(_mutex);
        // Set under the lock, or the worker could test it, miss the change and then sleep through
        // the notification.
        _stopping = true;
    }
    _asked.notify_one();
    if (_thread.joinable()) {
        _thread.join();
    }
}

void KeptFile::use(std::filesystem::path file) {
    const std::lock_guard lock(_mutex);
    _file = std::move(file);
}

void KeptFile::write(std::string bytes) {
    {
        const std::lock_guard lock(_mutex);
        // The path is copied into the task, so a later `use` does not redirect a write that has
        // already begun.
        _next = Task{_file, std::move(bytes)};
        // The thread starts with the first request, so an unused object costs none.
        if (!_thread.joinable()) {
            _thread = std::thread([this] { work(); });
        }
    }
    _asked.notify_one();
}

void KeptFile::remove() {
    {
        const std::lock_guard lock(_mutex);
        _next = Task{_file, std::nullopt};
        if (!_thread.joinable()) {
            _thread = std::thread([this] { work(); });
        }
    }
    _asked.notify_one();
}

void KeptFile::writeNow(std::string bytes) {
    std::unique_lock lock(_mutex);
    // What had not started is overtaken by this; what had must end first, so that it cannot undo this.
    _next.reset();
    awaitIdle(lock);
    // The lock stays held during the write, which keeps the worker from starting a task beside it.
    perform({_file, std::move(bytes)});
}

void KeptFile::awaitAll() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return !_isWorking && !_next; });
}

std::optional<std::string> KeptFile::takeProblem() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_problem, std::nullopt);
}

void KeptFile::awaitIdle(std::unique_lock<std::mutex>& lock) {
    _idle.wait(lock, [this] { return !_isWorking; });
}

void KeptFile::work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _asked.wait(lock, [this] { return _stopping || _next; });
        // Reached without a task only when stopping, so a task still waiting is carried out before
        // the thread ends.
        if (!_next) {
            return;
        }
        const Task task = *std::exchange(_next, std::nullopt);
        _isWorking = true;
        // Released for the disk work, so that `write` and `remove` need not wait for it.
        lock.unlock();
        std::optional<std::string> problem;
        try {
            perform(task);
        } catch (const std::exception& error) {
            // An exception that left the thread would end the process.
            problem = error.what();
        }
        lock.lock();
        _isWorking = false;
        if (problem) {
            _problem = std::move(problem);
        }
        _idle.notify_all();
    }
}

void KeptFile::perform(const Task& task) const {
    if (task.bytes) {
        writeFile(task.file, *task.bytes, _access, Durability::AppEnd);
        return;
    }
    std::error_code error;
    // A file that is already gone sets no error, so removing it twice is fine.
    std::filesystem::remove(task.file, error);
    if (error) {
        throw std::system_error(error, "Cannot remove " + task.file.string());
    }
}

}  // namespace pellamor
