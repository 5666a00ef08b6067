#pragma once

#include "platform/Geometry.h"

#include <vector>

namespace pellamor {

class DisplayObject;
class Sprite;

/// The mobile lobby's body is as wide as the stage, so the height that shows of it varies. This keeps its foot on the
/// bottom edge and its games in the middle of what is left.
class BodyLayout {
public:
    /// The body is still as its scene made it, for the height of its "measure".
    explicit BodyLayout(Sprite& body);

    float designWidth() const { return _design.width; }
    /// In the body's units.
    void fitTo(float shownHeight) const;

private:
    struct Place {
        DisplayObject* object;
        float y;
    };

    Sprite& _body;
    Size _design;
    std::vector<Place> _foot;
    Sprite& _gamesArea;
    Rect _gamesExtent;  ///< in the area's own coordinates
    Rect _gamesRoom;
};

}  // namespace pellamor
