/*
 * Translates SDL's input events into calls on `Input`, with positions converted to stage
 * coordinates. `relay` sorts events by kind and tells its caller whether the user was behind one.
 * Mouse events keep `_mouse` current, which wheel events need since they are relayed at that
 * point. Fingers go through `_touchIds`, which ties each one that is down to a number of our own
 * from its press to its release.
 */
#include "platform/shell/InputRelay.h"

#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/shell/Surface.h"

#include <SDL.h>

namespace pellamor {

namespace {

// Codes not listed here, letters among them, become `Key::Other`; what they type arrives
// separately as SDL_TEXTINPUT.
constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_SPACE, Key::Space},   {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_TAB, Key::Tab},       {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End}};

Key keyOf(SDL_Keycode code) {
    const auto* found = std::ranges::find(KEYS, code, &std::pair<SDL_Keycode, Key>::first);
    return found == std::end(KEYS) ? Key::Other : found->second;
}

/// Holding a key down edits on, but never spins or confirms a second time.
bool repeats(Key key) {
    return key != Key::Space && key != Key::Enter && key != Key::Escape && key != Key::Other;
}

}  // namespace

// True does not mean that `Input` heard of it: a sideways turn of the wheel or a right click is
// dropped, yet still counts as a sign of the user.
bool InputRelay::relay(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        relayMouse(event);
        return true;
    case SDL_MOUSEWHEEL:
        if (event.wheel.preciseY != 0) {
            Input::instance().wheel(_mouse, event.wheel.preciseY);
        }
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        relayFinger(event);
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        relayKey(event.key);
        return true;
    case SDL_TEXTINPUT:
        Input::instance().type(event.text.text);
        return true;
    default:
        return false;
    }
}

void InputRelay::relayMouse(const SDL_Event& event) {
    const bool moved = event.type == SDL_MOUSEMOTION;
    // Motion and button events are different members of the union, so each field is read from the
    // one that matches the type. SDL can also report a finger as a mouse; letting that through
    // would press twice for one tap.
    if ((moved ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) {
        return;  // the echo of a finger
    }
    const Point inWindow{static_cast<float>(moved ? event.motion.x : event.button.x),
                         static_cast<float>(moved ? event.motion.y : event.button.y)};
    // Two conversions: from window units to pixels, which differ on high-density displays, and
    // from pixels to the stage. The position is kept for other buttons too, though only the left
    // one presses.
    _mouse = Stage::instance().windowToStage(_surface.toPixels(inWindow));
    if (moved) {
        Input::instance().move(_mouse);
    } else if (event.button.button == SDL_BUTTON_LEFT && event.type == SDL_MOUSEBUTTONDOWN) {
        Input::instance().press(_mouse);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        Input::instance().release(_mouse);
    }
}

void InputRelay::relayFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A trackpad reports its fingers too, but they point at nothing; a phone makes fingers of its mouse.
    if (finger.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    const Surface::Pixels size = _surface.pixels();
    // SDL gives finger positions as fractions of the window: 0.5 across 1080 pixels is 540.
    const Point position = Stage::instance().windowToStage(
        {finger.x * static_cast<float>(size.width), finger.y * static_cast<float>(size.height)});

    if (event.type == SDL_FINGERDOWN) {
        // The system may use a finger's id again, but our numbers only go up. Two fingers get 1
        // and 2; if the first lifts and touches again, it gets 3.
        _touchIds[finger.fingerId] = ++_lastTouchId;
        // A finger whose press was never recorded, for instance one turned away above, has no
        // number to move or release.
        Input::instance().press(position, _lastTouchId);
    } else if (const auto down = _touchIds.find(finger.fingerId); down == _touchIds.end()) {
        return;
    } else if (event.type == SDL_FINGERMOTION) {
        Input::instance().move(position, down->second);
    } else {
        // Takes the entry out and yields its number in one go, so the map holds only fingers that
        // are down.
        Input::instance().release(position, _touchIds.extract(down).mapped());
    }
}

void InputRelay::relayKey(const SDL_KeyboardEvent& event) {
    const Key key = keyOf(event.keysym.sym);
    if (event.type == SDL_KEYUP) {
        Input::instance().keyUp(key);
    } else if (!event.repeat || repeats(key)) {
        Input::instance().keyDown(key);
    }
}

}  // namespace pellamor
