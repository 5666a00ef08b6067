/*
 * Makes textures that can be drawn on, and reuses them from frame to frame. `borrow` looks first
 * for an idle target that already holds the wanted contents, then for one of the right size, and
 * only then makes one. Nothing is handed back singly: `endFrame` turns every loan into an idle
 * entry, so it has to run once per frame, after the last use of the borrowed targets.
 */
#include "platform/render/gl/TargetPool.h"

#include <GLES3/gl3.h>
// After it, for its extensions.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <string_view>

namespace pellamor::gl {

namespace {

/// Sizes go up in steps, so that something that grows or moves a little keeps its target.
constexpr int SIZE_STEP = 64;
// The count reaches 1 at the end of the frame that last used a target, so the target goes at the
// 61st `endFrame` after its loan.
constexpr int MAX_IDLE_FRAMES = 60;

// 1 and 64 both give 64, and 65 gives 128; 0 stays 0.
int roundedUp(int length) {
    return (length + SIZE_STEP - 1) / SIZE_STEP * SIZE_STEP;
}

bool hasExtension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
        if (const auto* given = glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(index));
            given && reinterpret_cast<const char*>(given) == name) {
            return true;
        }
    }
    return false;
}

/// Blue first, as windows commonly keep their pixels, where the renderer can draw on such a texture.
bool attachBlueFirst(GLuint texture, int width, int height) {
    // Asked once and then kept for the whole process, so a context must be current at the first
    // call.
    static const bool canDraw = hasExtension("GL_EXT_texture_format_BGRA8888");
    if (!canDraw) {
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // A driver may accept the texture and still refuse to draw on it, which only this status
    // tells.
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

// Leaves the new framebuffer and texture bound, in place of whatever the caller had there.
Target makeTarget(int width, int height, bool forWindow) {
    Target target{.width = width, .height = height};
    glGenTextures(1, &target.texture);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    if (!forWindow || !attachBlueFirst(target.texture, width, height)) {
        if (forWindow) {
            // A texture's format, once given, stays.
            glDeleteTextures(1, &target.texture);
            glGenTextures(1, &target.texture);
        }
        glBindTexture(GL_TEXTURE_2D, target.texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    }
    return target;
}

Target TargetPool::borrow(int width, int height, std::uint64_t contents, bool* holds) {
    // The loan may thus be larger than asked: 100 by 30 becomes 128 by 64.
    width = roundedUp(width);
    height = roundedUp(height);
    const auto fits = [&](const Entry& entry) {
        // Only `endFrame` lifts the count above 0, so no target is lent twice within a frame.
        return entry.idleFrames > 0 && entry.target.width == width && entry.target.height == height;
    };
    // Entries lent without stated contents carry 0, which must not pass for a match.
    auto found = std::ranges::find_if(
        _entries, [&](const Entry& entry) { return contents != 0 && entry.contents == contents && fits(entry); });
    if (holds) {
        *holds = found != _entries.end();
    }
    if (found == _entries.end()) {
        // This may take a target that still holds something else; its old contents are then
        // forgotten.
        found = std::ranges::find_if(_entries, fits);
    }
    if (found == _entries.end()) {
        found = _entries.insert(found, Entry{makeTarget(width, height)});
    }
    found->idleFrames = 0;
    // Noted before anything is drawn, so a caller told that the target does not hold this yet must
    // draw it in the same frame, or a later loan would claim pixels that are not there.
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
    // The same test as in the loop, so exactly the entries whose GL objects were just deleted
    // disappear.
    std::erase_if(_entries, [](const Entry& entry) { return entry.idleFrames > MAX_IDLE_FRAMES; });
}

}  // namespace pellamor::gl
