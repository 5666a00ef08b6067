/*
 * Stretches a child image between zero and the width it had at init, which must therefore run
 * before progress or colour is set.
 */
#include "scenes/display/ProgressBar.h"

#include "platform/display/Image.h"

namespace pellamor {

void ProgressBar::init() {
    _bar = &child<Image>("bar");
    _fullWidth = _bar->width();
    _bar->setWidth(0);
}

void ProgressBar::setProgress(double progress) {
    _progress = progress;
    _bar->setWidth(static_cast<float>(_fullWidth * progress));
}

void ProgressBar::setColor(Color color) {
    _color = color;
    _bar->setColor(color);
}

}  // namespace pellamor
