#pragma once

#include "platform/display/DisplayObject.h"

#include <optional>
#include <string_view>
#include <vector>

namespace pellamor {

/// A container of display objects; later children draw above earlier ones. It owns them and disposes them with itself.
///
/// A child that we have looked up by name stays in memory as long as we do, even while it is off the display, so a
/// plain pointer to it is safe until someone disposes that child. Anything else that is taken off the display and put
/// back later must be held by a `Ref`.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Makes a child on top of the others.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    /// Puts a child on top, or at an index (clamped), taking it from its old parent.
    template <std::derived_from<DisplayObject> T>
    T& addChild(T& child) {
        return addChildAt(child, numChildren());
    }
    template <class T>
    T& addChild(const Ref<T>& child) {
        return addChild(*child);
    }
    template <std::derived_from<DisplayObject> T>
    T& addChildAt(T& child, int index) {
        insertChild(child, index);
        return child;
    }
    template <class T>
    T& addChildAt(const Ref<T>& child, int index) {
        return addChildAt(*child, index);
    }

    /// Does nothing when it is not our child.
    void removeChild(DisplayObject& child);
    void removeChildren();
    void disposeChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Copy the list before a loop that adds or removes children.
    const std::vector<Ref<DisplayObject>>& children() const { return _children; }
    DisplayObject& childAt(int index) const { return *_children.at(index); }
    /// -1 when it is not our child.
    int childIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index);
    void swapChildren(DisplayObject& first, DisplayObject& second);
    /// True for ourselves and for children at any depth.
    bool contains(const DisplayObject& object) const;

    /// The first direct child of that name; null when there is none or it is not a `T`.
    /// A dotted name, "header.coins_text", goes down through the children.
    template <class T = DisplayObject>
    T* findChild(std::string_view name) const {
        return dynamic_cast<T*>(lookUp(name));
    }
    /// As `findChild`, but throws, naming the scene and the child, when it is missing.
    template <class T = DisplayObject>
    T& child(std::string_view name) const {
        return required(findChild<T>(name), name);
    }

    /// The first object of that name at any depth, nearer children before those below them.
    template <class T = DisplayObject>
    T* findDescendant(std::string_view name) const {
        return dynamic_cast<T*>(lookUpDeep(name));
    }
    template <class T = DisplayObject>
    T& descendant(std::string_view name) const {
        return required(findDescendant<T>(name), name);
    }

    /// The children named `prefix` plus `first`, `first + 1` and so on, up to the first number that is missing.
    template <class T = DisplayObject>
    std::vector<T*> numberedChildren(std::string_view prefix, int first = 0) const {
        std::vector<T*> found;
        while (T* next = findChild<T>(std::string(prefix) + std::to_string(first++))) {
            found.push_back(next);
        }
        return found;
    }

    /// Cuts drawing, touches and bounds to a rectangle in our coordinates.
    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rect> rect) { _clipRect = rect; }

    /// When set, a touch on any child counts as a touch on us.
    void setTouchGroup(bool group) { _touchGroup = group; }

    Rect boundsUnder(const Matrix& transform) const override;
    void render(Painter& painter) override;

protected:
    void onDispose() override;
    DisplayObject* hitContent(Point local) override;

    /// Appends the objects from `top` downward that listen for the type, parents before their children.
    static void collectListening(DisplayObject& top, EventType type, std::vector<Ref<DisplayObject>>& found);

private:
    template <class T>
    T& required(T* found, std::string_view name) const {
        if (!found) {
            throwMissing(name);
        }
        return *found;
    }
    [[noreturn]] void throwMissing(std::string_view name) const;

    Sprite* asSprite() override { return this; }
    void insertChild(DisplayObject& child, int index);
    DisplayObject* lookUp(std::string_view name) const;
    DisplayObject* lookUpDeep(std::string_view name) const;
    const Ref<DisplayObject>* search(std::string_view name) const;
    const Ref<DisplayObject>* searchDeep(std::string_view name) const;
    DisplayObject* keep(const Ref<DisplayObject>* found) const;
    static void announce(DisplayObject& top, EventType type, bool onStage);

    std::vector<Ref<DisplayObject>> _children;
    mutable std::vector<Ref<DisplayObject>> _lookedUp;
    std::optional<Rect> _clipRect;
    bool _touchGroup = false;
};

}  // namespace pellamor
