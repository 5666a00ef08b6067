#pragma once

#include "platform/display/Image.h"

namespace pellamor {

/// A picture behind everything else, which must reach both sides of the stage however wide that is. Where its own
/// width falls short, it is drawn larger about its centre, keeping its shape; its bounds stay as they are.
class CoverImage final : public Image {
public:
    using Image::Image;

    void render(Painter& painter) override;
    /// The area in which it draws, in its own coordinates.
    Rect drawnArea() const;
};

}  // namespace pellamor
