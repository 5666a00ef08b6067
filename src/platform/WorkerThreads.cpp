#include "platform/WorkerThreads.h"

#include <algorithm>
#include <system_error>

namespace pellamor {

WorkerThreads::WorkerThreads(std::size_t helpers) : _helpers(helpers) {}

WorkerThreads::~WorkerThreads() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _given.notify_all();
    for (std::thread& thread : _threads) {
        thread.join();
    }
}

std::size_t WorkerThreads::helpersForThisMachine() {
    // Of none, one, three and six, six painted a long row the soonest on a machine of 15 cores; each helper has to be
    // woken for every task.
    constexpr std::size_t MOST = 6;
    return std::min<std::size_t>(std::thread::hardware_concurrency() / 2, MOST);
}

void WorkerThreads::share(std::size_t parts, const std::function<void(std::size_t part)>& part) {
    std::unique_lock lock(_mutex);
    while (_threads.size() < _helpers) {
        try {
            _threads.emplace_back([this] { help(); });
        } catch (const std::system_error&) {
            _helpers = _threads.size();  // the caller and those there are will do
        }
    }
    _task = &part;
    _parts = parts;
    _next = 0;
    ++_round;
    _given.notify_all();
    takeParts(lock);
    _finished.wait(lock, [this] { return _running == 0; });
    _task = nullptr;
}

void WorkerThreads::help() {
    std::unique_lock lock(_mutex);
    std::uint64_t seen = 0;  // so that a helper started for a task takes part in it
    for (;;) {
        _given.wait(lock, [&] { return _stopping || _round != seen; });
        if (_stopping) {
            return;
        }
        seen = _round;
        takeParts(lock);
    }
}

void WorkerThreads::takeParts(std::unique_lock<std::mutex>& lock) {
    while (_next < _parts) {
        const std::size_t taken = _next++;
        ++_running;
        lock.unlock();
        (*_task)(taken);
        lock.lock();
        --_running;
    }
    if (_running == 0) {
        _finished.notify_all();
    }
}

}  // namespace pellamor
