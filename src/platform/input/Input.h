#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/input/KeyEvent.h"
#include "platform/input/TouchEvent.h"

#include <map>

namespace pellamor {

enum class Cursor { Auto, Hand, Arrow };

/// Turns the pointers and keys of the window, or of a test, into events on the stage. Positions are in stage units.
/// While the runtime is stopped nothing gets through.
///
/// Before a touch goes to its target, it is dispatched here as a `TouchEvent`, for gestures and other onlookers.
/// After a release comes `CLICK`, carrying the `Point`, wherever the release was.
class Input : public EventDispatcher {
public:
    static constexpr EventType CLICK = "click";
    /// The mouse's touch id; fingers take any other.
    static constexpr int MOUSE = 0;

    static Input& instance();

    void press(Point position, int id = MOUSE);
    /// A drag while pressed, else a hover.
    void move(Point position, int id = MOUSE);
    void release(Point position, int id = MOUSE);
    void tap(Point position);
    void wheel(Point position, float notches);
    /// Cancels every touch and hover: the mouse has left the window, or the app is stopping.
    void cancelAll();

    void keyDown(Key key);
    void keyUp(Key key);
    void type(std::string text);

    /// Cancels a held touch for its target and sends the rest of it to `taker` instead (to onlookers only, if null).
    void takeOver(int id, DisplayObject* taker);

    /// Whether a finger or the mouse button is down. A touch no longer counts once its target hears it end.
    bool isAnyHeld() const;

    /// What the mouse should look like now: a hand over an object that asks for one.
    Cursor cursor() const;
    /// The arrow, whatever lies under the mouse, until the mouse next moves.
    void showArrow() { _showsArrow = true; }

protected:
    void onDispose() override;

private:
    struct Pointer {
        Touch touch;
        Ref<DisplayObject> target;
        bool held = false;
    };

    void hover(Point position);
    void send(int id, TouchPhase phase, Point position);
    static void cancelFor(const Ref<DisplayObject>& target, Touch touch);
    static void sendKey(KeyEvent event);

    std::map<int, Pointer> _pointers;
    bool _showsArrow = false;
};

}  // namespace pellamor
