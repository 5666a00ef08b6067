/*
 * Shares numbered parts of a job between the caller and helper threads, counting the runs of each
 * part and collecting the threads that took one. The counts are read straight after share returns,
 * which relies on it waiting for all parts.
 */
#include "platform/WorkerThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>

namespace pellamor {
namespace {

TEST(WorkerThreads, RunsEveryPartOnceOnSeveralThreadsAndReturnsWhenAllHaveRun) {
    WorkerThreads workers(3);
    std::set<std::thread::id> threads;
    // Starts at 0, so an empty job has to return as well.
    for (std::size_t parts = 0; parts < 300; ++parts) {
        std::vector<std::atomic<int>> runs(parts);
        std::mutex seen;
        workers.share(parts, [&](std::size_t part) {
            ++runs[part];
            // Long enough for the helpers to wake and take some.
            std::this_thread::sleep_for(std::chrono::microseconds(parts % 50 == 0 ? 2000 : 1));
            // Guards only the set of threads; the counters are atomic.
            const std::lock_guard lock(seen);
            threads.insert(std::this_thread::get_id());
        });
        for (std::size_t part = 0; part < parts; ++part) {
            ASSERT_EQ(runs[part].load(), 1) << part << " of " << parts;
        }
    }
    EXPECT_GT(threads.size(), 1U);
    // Three helpers and the caller make four.
    EXPECT_LE(threads.size(), 4U);
}

TEST(WorkerThreads, WithoutHelpersTheCallerRunsItAll) {
    WorkerThreads workers(0);
    std::set<std::thread::id> threads;
    // No lock is needed, as the caller is the only thread to touch the set.
    workers.share(5, [&](std::size_t) { threads.insert(std::this_thread::get_id()); });
    EXPECT_EQ(threads, std::set{std::this_thread::get_id()});
}

}  // namespace
}  // namespace pellamor
