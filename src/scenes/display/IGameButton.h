#pragma once

#include "platform/events/EventDispatcher.h"

namespace pellamor {

class Button;
class Sprite;

/// A game's icon, as a map of games drives it.
class IGameButton : public EventDispatcher {
public:
    /// Whether the game is open to the player.
    virtual void setEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;

    virtual Button& button() const = 0;
    virtual Sprite& sprite() const = 0;

    /// Whether the game's library is on the device.
    virtual void setDownloaded(bool downloaded) = 0;
    virtual bool downloaded() const = 0;

    virtual void animate() = 0;
    /// From 0 to 1.
    virtual void setDownloadProgress(double progress) = 0;
};

}  // namespace pellamor
