#pragma once

#include "platform/display/Sprite.h"

namespace pellamor {

/// A container with a box of its own. Setting its size resizes the box instead of scaling it, and its bounds are the
/// box, which takes touches wherever no child does.
class Control : public Sprite {
public:
    /// Before scaling. A side that was never set, or set to 0, is that of `naturalSize()`.
    Size boxSize() const;

    void setWidth(float width) override;
    void setHeight(float height) override;
    Rect boundsUnder(const Matrix& transform) const override;

protected:
    /// By default, as far as the children reach.
    virtual Size naturalSize() const;
    virtual void onResized() {}

    bool hasOwnSize() const { return _width || _height; }
    Rect box() const;
    DisplayObject* hitContent(Point local) override;
    /// The hit test of a control whose children take no touches.
    DisplayObject* hitBox(Point local);

private:
    void resize(std::optional<float>& side, float length);

    std::optional<float> _width;
    std::optional<float> _height;
};

}  // namespace pellamor
