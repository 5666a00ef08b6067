#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace pellamor {

/// Enough to open a library in a fraction of the time, and few enough that the pictures and sounds held twice while
/// they are being decoded add little to the memory.
inline constexpr std::size_t DECODING_THREADS = 4;

/// Calls `work(index)` for every index below `count`, on this thread and up to `threads - 1` others, and returns once
/// all are done. The failure of the lowest index is thrown again here, once the others have ended.
template <class Work>
void forEachInParallel(std::size_t count, std::size_t threads, const Work& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (std::size_t helper = 1; helper < std::min(threads, count); ++helper) {
            helpers.emplace_back(takeTurns);
        }
        takeTurns();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace pellamor
