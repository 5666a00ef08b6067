#pragma once

#include "platform/Geometry.h"
#include "platform/events/EventDispatcher.h"

#include <string>

namespace pellamor {

class Filter;
class Painter;
class Sprite;
class Stage;

/// Anything that has a place on the screen. Sizes are in stage units and angles in radians, clockwise.
class DisplayObject : public EventDispatcher {
public:
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// The names from the topmost named ancestor down to ours, joined by dots.
    std::string path() const;

    Sprite* parent() const { return _parent; }
    /// The topmost ancestor, or the object itself when it has no parent.
    const DisplayObject& base() const;
    /// Whether the object is that one or lies inside it, at any depth.
    bool isWithin(const DisplayObject& ancestor) const;
    /// Null while the object is not on the stage.
    Stage* stage() const;
    /// Leaves the parent, if any. Unless something else holds it, the object is disposed at the end of the frame.
    void removeFromParent();

    float x() const { return _position.x; }
    float y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(float x) { setPosition({x, _position.y}); }
    void setY(float y) { setPosition({_position.x, y}); }
    void setPosition(Point position) { change(_position, position); }

    /// The point of the object that stands at its position, and about which it scales and turns.
    Point pivot() const { return _pivot; }
    void setPivot(Point pivot) { change(_pivot, pivot); }
    void alignPivot(HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center);

    float scaleX() const { return _scale.x; }
    float scaleY() const { return _scale.y; }
    void setScaleX(float scale) { change(_scale.x, scale); }
    void setScaleY(float scale) { change(_scale.y, scale); }
    void setScale(float scale) { change(_scale, {scale, scale}); }

    /// Reads back within half a turn either way.
    float rotation() const { return _rotation; }
    void setRotation(float rotation) {
        change(_rotation, std::abs(rotation) <= PI ? rotation : withinHalfATurn(rotation));
    }

    /// The size of `bounds()`. Setting it scales the object (and undoes mirroring), unless a class resizes instead.
    virtual float width() const { return bounds().width; }
    virtual float height() const { return bounds().height; }
    virtual void setWidth(float width);
    virtual void setHeight(float height);
    void setSize(Size size);

    /// From 0 to 1. An object with alpha 0 still takes touches; an invisible or untouchable one does not.
    float alpha() const { return _alpha; }
    void setAlpha(float alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    /// Whether the mouse shows a hand over the object and its children.
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool use) { _useHandCursor = use; }

    /// Shows the object only where the mask has pixels, or with `inverted` only where it has none; touches follow.
    /// A mask without a parent stands in this object's coordinates.
    void setMask(Ref<DisplayObject> mask, bool inverted = false);
    DisplayObject* mask() const { return _mask.get(); }
    bool isMaskInverted() const { return _maskInverted; }
    /// From the mask's coordinates to ours.
    Matrix maskTransform() const;

    /// A filter may be shared by many objects, and a filtered object may hold filtered children.
    const Ref<Filter>& filter() const { return _filter; }
    void setFilter(Ref<Filter> filter) { _filter = std::move(filter); }

    /// From our coordinates to the parent's.
    const Matrix& transform() const {
        if (_transformStale) {
            updateTransform();
        }
        return _transform;
    }
    /// From our coordinates to those of `space`.
    Matrix transformTo(const DisplayObject& space) const;
    /// Global coordinates are the stage's, or off the stage those that the topmost ancestor stands in.
    Matrix globalTransform() const;
    Point localToGlobal(Point local) const { return globalTransform().map(local); }
    Point globalToLocal(Point global) const { return globalTransform().inverted().map(global); }

    /// The box around the object, invisible children included: in the parent's coordinates, another's, or global.
    Rect bounds() const { return boundsUnder(transform()); }
    Rect boundsIn(const DisplayObject& space) const { return boundsUnder(transformTo(space)); }
    Rect globalBounds() const { return boundsUnder(globalTransform()); }
    Rect localBounds() const { return boundsUnder({}); }
    /// The box around what the object covers, after the transform.
    virtual Rect boundsUnder(const Matrix& transform) const = 0;

    /// The topmost visible, touchable object under a point in our coordinates, or null.
    DisplayObject* hitTest(Point local);

    /// Draws the object in its own coordinates. The painter has seen to transform, alpha, mask and filter.
    virtual void render(Painter& painter) = 0;

protected:
    void onDispose() override;
    EventDispatcher* bubbleParent() const override;
    /// `hitTest` once visibility, touchability and the mask have let the point through. By default, the bounds.
    virtual DisplayObject* hitContent(Point local);

private:
    friend class Sprite;

    template <class T>
    void change(T& field, T value) {
        field = value;
        _transformStale = true;
    }
    void updateTransform() const;
    static float withinHalfATurn(float rotation);
    bool passesMask(Point local) const;
    void onListenersChanged() override;
    /// To our count of frame listeners and to those of our ancestors.
    void addFrameListeners(int count);
    /// Spares the per-frame walks a `dynamic_cast` for every object.
    virtual Sprite* asSprite() { return nullptr; }

    // What moves every frame shares 16 bytes, which never straddle two lines of the cache.
    alignas(16) Point _position;
    float _rotation = 0;
    mutable bool _transformStale = false;
    bool _visible = true;
    bool _touchable = true;
    bool _useHandCursor = false;
    float _alpha = 1;
    Point _pivot;
    Point _scale{1, 1};
    mutable Matrix _transform;
    bool _maskInverted = false;
    bool _leaving = false;  // while its removal is being announced
    bool _hearsFrames = false;
    int _frameListeners = 0;  // objects from here down that listen for `Event::ENTER_FRAME`, this one included
    Sprite* _parent = nullptr;
    Ref<DisplayObject> _mask;
    Ref<Filter> _filter;
    std::string _name;
};

}  // namespace pellamor
