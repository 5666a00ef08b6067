#pragma once

#include "scenes/display/Dimmer.h"

namespace pellamor {

/// The black sheet under a modal overlay. It keeps the stage's size, and while it is on the stage no touch gets past
/// it and no native click reaches another listener.
class ModalMask : public Dimmer {
public:
    explicit ModalMask(std::string name);

    /// Goes on top of the stage and fades to that alpha. A fade-out that is under way is called off.
    void fadeIn(float alpha, double seconds);
    /// Fades to nothing, leaves the stage and calls back.
    void fadeOut(double seconds, Callback onGone = nullptr);

private:
    void coverStage();
    void onNativeClick(Event& event);

    Tween _fade;
};

}  // namespace pellamor
