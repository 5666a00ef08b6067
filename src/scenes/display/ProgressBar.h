#pragma once

#include "platform/display/Sprite.h"

namespace pellamor {

class Image;

/// Shows a fraction by stretching its child "bar".
class ProgressBar : public Sprite {
public:
    /// Takes the bar's present width as full, and empties it.
    void init();

    double progress() const { return _progress; }
    void setProgress(double progress);

    /// The bar's tint; until one is set the bar keeps the scene's.
    Color color() const { return _color; }
    void setColor(Color color);

private:
    Image* _bar = nullptr;
    float _fullWidth = 0;
    double _progress = 0;
    Color _color = 0;
};

}  // namespace pellamor
