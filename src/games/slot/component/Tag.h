#pragma once

#include "platform/display/Sprite.h"
#include "platform/render/Texture.h"

namespace pellamor {
class MovieClip;
}

namespace pellamor::slot {

/// A payline's numbered marker beside the reels.
class Tag : public Sprite {
public:
    static constexpr EventType TAG_TRIGGERED = "TAG_TRIGGERED";

    enum class Look { Enabled, Lit, Disabled };

    /// One texture for each look, in their order.
    explicit Tag(std::vector<Texture> frames);

    void enable() { show(Look::Enabled); }
    void lightUp() { show(Look::Lit); }
    void disable() { show(Look::Disabled); }
    Look look() const { return _look; }
    bool isEnabled() const { return _look != Look::Disabled; }

    Point centerPoint() const { return {x() + width() / 2, y() + height() / 2}; }
    bool isLeftTag() const;

private:
    void show(Look look);

    MovieClip* _clip;
    Look _look = Look::Enabled;
};

}  // namespace pellamor::slot
