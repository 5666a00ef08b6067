#pragma once

#include "platform/display/Sprite.h"

namespace pellamor {

class ProgressBar;

/// A progress bar, the child "progress", beside whatever message its scene gives it.
class LoadingView : public Sprite {
public:
    void init();

    double progress() const;
    void setProgress(double progress);

private:
    ProgressBar* _bar = nullptr;
};

}  // namespace pellamor
