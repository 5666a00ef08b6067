#pragma once

#include <cmath>
#include <vector>

namespace pellamor::pack {

constexpr int SAMPLE_RATE = 44100;

struct Frame {
    void operator+=(const Frame& other) {
        left += other.left;
        right += other.right;
    }

    float left = 0;
    float right = 0;
};

using Audio = std::vector<Frame>;

inline size_t framesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SAMPLE_RATE));
}

}  // namespace pellamor::pack
