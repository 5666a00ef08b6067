#pragma once

#include "platform/display/Sprite.h"
#include "platform/motion/Juggler.h"

namespace pellamor {

/// The top of the display list: a virtual screen of whole-number size, drawn into a viewport of the window.
class Stage : public Sprite, public Animatable {
public:
    Stage();
    static Stage& instance();

    int stageWidth() const { return _stageWidth; }
    int stageHeight() const { return _stageHeight; }
    Size stageSize() const { return {static_cast<float>(_stageWidth), static_cast<float>(_stageHeight)}; }
    /// Where a popup or an alert is centred.
    Point stageCentre() const { return {static_cast<float>(_stageWidth) / 2, static_cast<float>(_stageHeight) / 2}; }
    /// Dispatches nothing: whoever resizes the stage announces `Event::RESIZE`.
    void setStageSize(int width, int height);

    /// Where the stage lies in the window, in pixels.
    const Rect& viewport() const { return _viewport; }
    void setViewport(const Rect& viewport) { _viewport = viewport; }
    /// Pixels to a stage unit.
    float contentScale() const { return _viewport.width / static_cast<float>(_stageWidth); }
    Point windowToStage(Point pixel) const;
    Point stageToWindow(Point point) const;

    /// Tells every object on the stage that listens for the event's type, hidden or not.
    void broadcast(Event& event);
    void advanceTime(double seconds) override;

protected:
    /// A touch that finds nothing else finds the stage.
    DisplayObject* hitContent(Point local) override;

private:
    int _stageWidth = 1264;
    int _stageHeight = 711;
    Rect _viewport{0, 0, 1264, 711};
    std::vector<Ref<DisplayObject>> _spareAudience;  // reused, so that a quiet frame allocates nothing
};

}  // namespace pellamor
