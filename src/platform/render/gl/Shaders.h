#pragma once

#include "platform/render/gl/Material.h"

namespace pellamor::gl {

/// A linked shader and where its uniforms are.
struct Program {
    /// Throws with the driver's words when it does not compile.
    static Program build(Shader shader);

    unsigned name = 0;
    int projection = -1;  ///< scale (x, y) and offset (x, y) from the window's pixels to clip space
    int effect = -1;
};

}  // namespace pellamor::gl
