#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pellamor {

/// A few threads that share one task out with the thread that gives it, for work long enough to pay for waking them.
/// They start with the first task.
///
///     workers.share(parts, [&](std::size_t part) { paint(part * STRIDE, std::min(count, (part + 1) * STRIDE)); });
class WorkerThreads {
public:
    /// With that many threads beside the caller's.
    explicit WorkerThreads(std::size_t helpers);
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    /// As many helpers as suit this machine: some of its cores, and not too many to wake.
    static std::size_t helpersForThisMachine();

    /// Runs `part` for every part below `parts`, each once, on the helpers and on this thread, and returns when all
    /// have run. The parts are taken in their order. The task must not throw.
    void share(std::size_t parts, const std::function<void(std::size_t part)>& part);

private:
    void help();
    /// Takes and runs parts until none is left; the lock is held on the way in and out.
    void takeParts(std::unique_lock<std::mutex>& lock);

    std::size_t _helpers;
    std::mutex _mutex;
    std::condition_variable _given;
    std::condition_variable _finished;
    const std::function<void(std::size_t)>* _task = nullptr;
    std::size_t _parts = 0;
    std::size_t _next = 0;     // the first part nobody has taken
    std::size_t _running = 0;  // parts taken and not yet done
    std::uint64_t _round = 0;  // tells a helper that a new task has come
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace pellamor
