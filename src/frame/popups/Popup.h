#pragma once

#include "platform/display/Sprite.h"

namespace pellamor {

/// The scene "main" of a popup's library. It never removes itself, but asks the root scene to.
class Popup : public Sprite {
public:
    using CloseCallback = std::function<void(Popup&)>;

    const CloseCallback& closeCallback() const { return _closeCallback; }
    void setCloseCallback(CloseCallback callback) { _closeCallback = std::move(callback); }

protected:
    /// The popup may be disposed by the time this returns, or be showing its next entry.
    void requestClose() { callIfSet(_closeCallback, *this); }

private:
    CloseCallback _closeCallback;
};

}  // namespace pellamor
