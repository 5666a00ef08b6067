#pragma once

#include <cstdint>
#include <vector>

namespace pellamor::gl {

/// Something to draw on: a texture, or with framebuffer 0 the window.
struct Target {
    unsigned framebuffer = 0;
    unsigned texture = 0;
    int width = 0;
    int height = 0;
};

/// A texture of exactly that size, and a framebuffer to draw on it. What it holds at first is undefined. One made
/// `forWindow` is only ever copied to the window, never sampled: it keeps its pixels in the order that windows keep
/// theirs where the renderer allows it, which lets a software renderer copy it out as it is rather than draw it.
Target makeTarget(int width, int height, bool forWindow = false);

/// Lends textures to draw on, each until the end of the frame, and deletes those that have long gone unused.
class TargetPool {
public:
    /// At least that large. Told what it is to hold (never 0), it lends a target that holds that already if it has
    /// one, and says so in `holds`.
    Target borrow(int width, int height, std::uint64_t contents = 0, bool* holds = nullptr);
    void endFrame();

private:
    struct Entry {
        Target target;
        int idleFrames = 0;          // 0 while it is lent
        std::uint64_t contents = 0;  // what it was last lent for
    };

    std::vector<Entry> _entries;
};

}  // namespace pellamor::gl
