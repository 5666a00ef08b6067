#pragma once

#include "platform/controls/Control.h"

namespace pellamor {

class KeyEvent;
class Quad;
class TextField;
class TouchEvent;

/// One line of text to type in, without a background. A press on it gives it the focus; a press elsewhere, Enter,
/// Escape or leaving the stage takes the focus away. Every change of its text dispatches `Event::CHANGE`.
class TextInput : public Control {
public:
    static constexpr EventType FOCUS_IN = "focusIn";
    static constexpr EventType FOCUS_OUT = "focusOut";

    TextInput();

    const std::string& text() const;
    /// Leaves the caret at the end.
    void setText(std::string text);

    void setFontName(std::string name);
    void setFontSize(float size);
    void setColor(Color color);

    bool hasFocus() const { return _focused; }
    void setFocus();
    void clearFocus();
    /// What is typed next replaces the whole text.
    void selectAll();

protected:
    Size naturalSize() const override;
    void onResized() override { arrange(); }
    DisplayObject* hitContent(Point local) override { return hitBox(local); }

private:
    void onAnyTouch(const TouchEvent& event);
    void onTouch(const TouchEvent& event);
    void onKeyDown(const KeyEvent& event);
    void onTyped(const KeyEvent& event);
    void erase(std::size_t towards);
    void replaceSelection(std::string_view replacement);
    void edit(std::string text, std::size_t caret);
    void select(std::size_t anchor, std::size_t caret);
    std::size_t offsetAt(float x) const;
    void arrange();

    Sprite& _line;
    Quad& _highlight;
    TextField& _field;
    Quad& _caretBar;
    DelayedCall _blink;
    std::size_t _anchor = 0;  // byte offsets; the selection lies between the two
    std::size_t _caret = 0;
    bool _focused = false;
    bool _dragSelects = false;
};

}  // namespace pellamor
