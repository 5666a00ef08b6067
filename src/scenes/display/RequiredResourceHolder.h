#pragma once

#include "platform/display/DisplayObject.h"

namespace pellamor {

/// A placeholder that names another resource. It has no size and draws nothing.
class RequiredResourceHolder : public DisplayObject {
public:
    const std::string& reference() const { return _reference; }
    void setReference(std::string reference) { _reference = std::move(reference); }

    Rect boundsUnder(const Matrix& transform) const override { return transform.map(Rect{}); }
    void render(Painter& /*painter*/) override {}

private:
    std::string _reference;
};

}  // namespace pellamor
