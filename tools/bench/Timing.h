/*
 * Measures the wall-clock time of one call and the processor time of the calling thread, both in
 * milliseconds, and picks the middle one of a set of values.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace pellamor {

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The processor time that the calling thread has had so far.
inline double threadProcessorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Needs at least one value. An even count gives the upper of the two middle values: 7 for 1, 3, 7
// and 9.
inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace pellamor
