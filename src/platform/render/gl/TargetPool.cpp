#include "platform/render/gl/TargetPool.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace pellamor::gl {

namespace {

/// Sizes go up in steps, so that something that grows or moves a little keeps its target.
constexpr int SIZE_STEP = 64;
constexpr int MAX_IDLE_FRAMES = 60;

int roundedUp(int length) {
    return (length + SIZE_STEP - 1) / SIZE_STEP * SIZE_STEP;
}

}  // namespace

Target makeTarget(int width, int height) {
    Target target{.width = width, .height = height};
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    return target;
}

Target TargetPool::borrow(int width, int height, std::uint64_t contents, bool* holds) {
    width = roundedUp(width);
    height = roundedUp(height);
    const auto fits = [&](const Entry& entry) {
        return entry.idleFrames > 0 && entry.target.width == width && entry.target.height == height;
    };
    auto found = std::ranges::find_if(
        _entries, [&](const Entry& entry) { return contents != 0 && entry.contents == contents && fits(entry); });
    if (holds) {
        *holds = found != _entries.end();
    }
    if (found == _entries.end()) {
        found = std::ranges::find_if(_entries, fits);
    }
    if (found == _entries.end()) {
        found = _entries.insert(found, Entry{makeTarget(width, height)});
    }
    found->idleFrames = 0;
    found->contents = contents;
    return found->target;
}

void TargetPool::endFrame() {
    for (auto& [target, idleFrames, contents] : _entries) {
        if (++idleFrames > MAX_IDLE_FRAMES) {
            glDeleteFramebuffers(1, &target.framebuffer);
            glDeleteTextures(1, &target.texture);
        }
    }
    std::erase_if(_entries, [](const Entry& entry) { return entry.idleFrames > MAX_IDLE_FRAMES; });
}

}  // namespace pellamor::gl
