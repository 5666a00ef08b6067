/*
 * Runs queued functions on a few threads that draw job numbers from a shared counter. Each failure
 * is stored in its job's own slot, so the threads need no lock, and a failing job does not stop
 * the others.
 */
#include "pack/support/Jobs.h"

#include "pack/support/ContentError.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

namespace pellamor::pack {

namespace {

// The build already packs several libraries at once.
constexpr unsigned MAX_THREADS = 4;

}  // namespace

void Jobs::add(std::string place, std::function<void()> work) {
    _jobs.emplace_back([place = std::move(place), work = std::move(work)] { within(place, work); });
}

void Jobs::run() {
    const auto jobs = std::exchange(_jobs, {});
    std::vector<std::exception_ptr> failures(jobs.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < jobs.size(); index = next++) {
            try {
                jobs[index]();
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    // The number of processors is reported as 0 when unknown; the clamp makes that one thread.
    std::vector<std::jthread> threads(std::clamp(std::thread::hardware_concurrency(), 1U, MAX_THREADS));
    std::ranges::generate(threads, [&] { return std::jthread(work); });
    // Destroying the threads joins them, so the failures are complete below.
    threads.clear();
    for (const auto& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace pellamor::pack
