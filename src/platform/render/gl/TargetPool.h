#pragma once

#include <vector>

namespace pellamor::gl {

/// Something to draw on: a texture, or with framebuffer 0 the window.
struct Target {
    unsigned framebuffer = 0;
    unsigned texture = 0;
    int width = 0;
    int height = 0;
};

/// Lends textures to draw on, each until the end of the frame, and deletes those that have long gone unused.
class TargetPool {
public:
    /// At least that large.
    Target borrow(int width, int height);
    void endFrame();

private:
    struct Entry {
        Target target;
        int idleFrames = 0;  // 0 while it is lent
    };

    std::vector<Entry> _entries;
};

}  // namespace pellamor::gl
