#pragma once

#include "platform/display/Sprite.h"

namespace pellamor {

class Dimmer;

/// The spotlight of a tutorial page: it dims an area and cuts holes around elements, which stay where they are.
class MaskedObject : public Sprite {
public:
    MaskedObject(float width, float height, Color color);

    /// The elements to uncover, as paths of child names joined by dots that start below the stage's first child.
    const std::vector<std::string>& objects() const { return _objects; }
    void setObjects(std::vector<std::string> objects) { _objects = std::move(objects); }

    /// Shows the dimming, with a hole for every path that leads somewhere.
    void focusElements();
    /// Takes the dimming and its holes away.
    void clear();
    std::vector<Rect> holes() const;

    /// These resize the dimmed area; nothing is scaled.
    void setWidth(float width) override;
    void setHeight(float height) override;

private:
    Ref<Dimmer> _dimmer;
    std::vector<std::string> _objects;
};

}  // namespace pellamor
