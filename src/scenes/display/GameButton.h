#pragma once

#include "scenes/display/IGameButton.h"

namespace pellamor {

class Image;
class TouchEvent;

/// Makes a game's icon of a scene's sprite: a "button" with a "locker" and a "coming_soon" tag, and optionally a
/// "download_icon" and a download bar. It is not itself on the display; its events are dispatched here.
class GameButton : public IGameButton {
public:
    /// A tap, carrying a `Trigger`. An event named by the inner button's action follows it.
    static constexpr EventType TRIGGERED = Event::TRIGGERED;
    /// A touch has been held for two seconds; its release is no tap.
    static constexpr EventType PRESSED = "pressed";
    /// A touch has begun on the icon, locked or not.
    static constexpr EventType HOVER = "hover";

    struct Trigger {
        double delay = 0.1;  ///< seconds to wait before the game opens
    };

    explicit GameButton(Sprite& sprite);

    void setEnabled(bool enabled) override;
    bool enabled() const override { return _enabled; }
    Button& button() const override { return *_button; }
    Sprite& sprite() const override { return *_sprite; }
    void setDownloaded(bool downloaded) override;
    bool downloaded() const override { return _downloaded; }
    /// From now on the icon takes no more taps.
    void animate() override { _animating = true; }
    void setDownloadProgress(double progress) override;

    /// The padlock and the tag follow at the next `setEnabled`.
    bool comingSoon() const { return _comingSoon; }
    void setComingSoon(bool comingSoon) { _comingSoon = comingSoon; }
    /// Keeps the inner button enabled even while the icon is not.
    void enableKeepIcon(bool keep) { _keepIcon = keep; }

protected:
    void onDispose() override;

private:
    void onButtonTriggered();
    void onButtonTouch(const TouchEvent& event);
    void onSpriteTouch(const TouchEvent& event);
    void onHeld();
    void resetHold();

    Ref<Sprite> _sprite;
    Button* _button;
    DisplayObject* _padlock;
    DisplayObject* _comingSoonTag;
    DisplayObject* _downloadMarker;
    DisplayObject* _barBackground;
    Image* _bar;
    DelayedCall _holdTimer;
    bool _enabled = false;
    bool _downloaded = false;
    bool _animating = false;
    bool _keepIcon = false;
    bool _comingSoon = false;
    bool _pressed = false;
};

}  // namespace pellamor
