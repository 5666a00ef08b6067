/*
 * Edits one line of UTF-8 text with a caret and a selection, both kept as byte offsets that never
 * fall inside a character. Typing and erasing pass through `replaceSelection()` to `edit()`, where
 * `setText()` joins them; `edit()` stores the text, has `select()` place the caret and dispatches
 * a change. `select()` ends in `arrange()`, which places caret and highlight and slides the line.
 * Inputs settle the focus by an event on `Input`: the one that takes it announces this, and the
 * holder lets go.
 */
#include "platform/controls/TextInput.h"

#include "platform/display/Quad.h"
#include "platform/input/Input.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace pellamor {

namespace {

constexpr EventType FOCUS_CLAIMED = "focusClaimed";

constexpr std::size_t MAX_TYPED_BYTES = 256;
constexpr float NATURAL_WIDTH = 200;
constexpr float NATURAL_HEIGHT_IN_EMS = 1.5f;
constexpr float CARET_WIDTH = 2;
constexpr double BLINK_SECONDS = 0.5;
constexpr Color HIGHLIGHT_COLOR = 0x3390ff;
constexpr float HIGHLIGHT_ALPHA = 0.45f;

/// Valid UTF-8 without control characters.
std::string oneLine(std::string_view text) {
    std::string line = cleanText(text);
    std::erase_if(line, [](unsigned char byte) { return byte < ' '; });
    return line;
}

bool continuesCharacter(char byte) {
    return (byte & 0xc0) == 0x80;
}

std::size_t characterBefore(const std::string& text, std::size_t offset) {
    // Steps back one byte, then on over continuation bytes: from 2, after a single two-byte
    // character, it passes 1 and stops at 0.
    while (offset > 0 && continuesCharacter(text[--offset])) {
    }
    return offset;
}

std::size_t characterAfter(const std::string& text, std::size_t offset) {
    // After the last character this reads `text[size()]`, which `std::string` defines as a null
    // character, and that ends the loop.
    while (offset < text.size() && continuesCharacter(text[++offset])) {
    }
    return offset;
}

}  // namespace

TextInput::TextInput()
    : _line(add<Sprite>()), _highlight(_line.add<Quad>(1, 1, HIGHLIGHT_COLOR)), _field(_line.add<TextField>(1, 1)),
      _caretBar(_line.add<Quad>(1, 1, BLACK)) {
    _highlight.setAlpha(HIGHLIGHT_ALPHA);
    _field.setAutoSize(AutoSize::Horizontal);
    on(TouchEvent::TOUCH, this, &TextInput::onTouch);
    on(Event::REMOVED_FROM_STAGE, this, &TextInput::clearFocus);
    arrange();
}

const std::string& TextInput::text() const {
    return _field.text();
}

void TextInput::setText(std::string text) {
    text = oneLine(text);
    const std::size_t end = text.size();
    edit(std::move(text), end);
}

void TextInput::setFontName(std::string name) {
    _field.setFontName(std::move(name));
    arrange();
}

void TextInput::setFontSize(float size) {
    _field.setFontSize(size);
    arrange();
}

void TextInput::setColor(Color color) {
    _field.setColor(color);
    _caretBar.setColor(color);
}

void TextInput::setFocus() {
    if (std::exchange(_focused, true)) {
        return;
    }
    // Asks whichever input has the focus to give it up.
    Input& input = Input::instance();
    // Dispatched before this input listens for it, or it would clear its own focus.
    input.dispatch(FOCUS_CLAIMED);
    input.on(FOCUS_CLAIMED, this, &TextInput::clearFocus);
    input.on(TouchEvent::TOUCH, this, &TextInput::onAnyTouch);
    on(KeyEvent::KEY_DOWN, this, &TextInput::onKeyDown);
    on(KeyEvent::TEXT_INPUT, this, &TextInput::onTyped);
    _blink = delay(BLINK_SECONDS, [this] { _caretBar.setVisible(!_caretBar.visible()); }).repeatForever();
    arrange();
    dispatch(FOCUS_IN);
}

void TextInput::clearFocus() {
    if (!std::exchange(_focused, false) || isDisposed()) {
        return;
    }
    Input::instance().off(FOCUS_CLAIMED, this);
    Input::instance().off(TouchEvent::TOUCH, this);
    off(KeyEvent::KEY_DOWN, this);
    off(KeyEvent::TEXT_INPUT, this);
    _blink.cancel();
    arrange();
    // Comes last, so a listener that calls `setFocus()` finds the old listeners gone.
    dispatch(FOCUS_OUT);
}

void TextInput::selectAll() {
    select(0, text().size());
}

Size TextInput::naturalSize() const {
    return {NATURAL_WIDTH, _field.fontSize() * NATURAL_HEIGHT_IN_EMS};
}

void TextInput::onAnyTouch(const TouchEvent& event) {
    if (event.phase() == TouchPhase::Began && event.touch().target != this) {
        clearFocus();
    }
}

void TextInput::onTouch(const TouchEvent& event) {
    if (event.phase() == TouchPhase::Began) {
        // The press that brings the focus leaves alone whatever a listener selects on `FOCUS_IN`.
        _dragSelects = _focused;
        const std::size_t offset = offsetAt(event.touch().locationIn(_line).x);
        select(offset, offset);
        setFocus();
    } else if (event.phase() == TouchPhase::Moved && _dragSelects) {
        select(_anchor, offsetAt(event.touch().locationIn(_line).x));
    }
}

void TextInput::onKeyDown(const KeyEvent& event) {
    const auto moveTo = [this](std::size_t offset) { select(offset, offset); };
    const bool selects = _anchor != _caret;
    switch (event.key) {
    case Key::Backspace:
        erase(characterBefore(text(), _caret));
        break;
    case Key::Delete:
        erase(characterAfter(text(), _caret));
        break;
    case Key::Left:
        // With a selection the arrows only drop it, towards their own side: with 2 to 5 selected,
        // Left goes to 2 and Right to 5.
        moveTo(selects ? std::min(_anchor, _caret) : characterBefore(text(), _caret));
        break;
    case Key::Right:
        moveTo(selects ? std::max(_anchor, _caret) : characterAfter(text(), _caret));
        break;
    case Key::Home:
        moveTo(0);
        break;
    case Key::End:
        moveTo(text().size());
        break;
    case Key::Enter:
    case Key::Escape:
        clearFocus();
        break;
    default:
        break;
    }
}

void TextInput::onTyped(const KeyEvent& event) {
    replaceSelection(oneLine(event.text));
}

/// Erases the selection, or without one from the caret up to an offset.
void TextInput::erase(std::size_t towards) {
    if (_anchor == _caret) {
        // Backspace at the start and Delete at the end give the caret's own offset, so nothing is
        // removed and no change is dispatched.
        _anchor = towards;
    }
    replaceSelection({});
}

void TextInput::replaceSelection(std::string_view replacement) {
    const auto [first, last] = std::minmax({_anchor, _caret});
    std::string edited = std::string(text()).replace(first, last - first, replacement);
    // Typing that would pass the limit is dropped whole, not cut, while erasing goes through even
    // when `setText()`, which has no limit, left a longer text.
    if (replacement.empty() || edited.size() <= MAX_TYPED_BYTES) {
        // In "hello" with 1 to 3 selected, typing "X" gives "hXlo" and puts the caret at 2.
        edit(std::move(edited), first + replacement.size());
    }
}

void TextInput::edit(std::string text, std::size_t caret) {
    // Compared before the text is moved away. The event waits until the caret is placed, so
    // listeners find it within the new text.
    const bool changes = text != _field.text();
    _field.setText(std::move(text));
    select(caret, caret);
    if (changes) {
        dispatch(Event::CHANGE);
    }
}

void TextInput::select(std::size_t anchor, std::size_t caret) {
    _anchor = anchor;
    _caret = caret;
    _blink.reset();
    arrange();
}

std::size_t TextInput::offsetAt(float x) const {
    std::size_t offset = 0;
    while (offset < text().size()) {
        const std::size_t next = characterAfter(text(), offset);
        // Past the middle of a character the caret goes after it: with carets at 0, 10 and 30, an
        // x of 12 passes 5 but not 20 and lands at 10.
        if (x < (_field.caretX(offset) + _field.caretX(next)) / 2) {
            break;
        }
        offset = next;
    }
    return offset;
}

void TextInput::arrange() {
    const Rect window = box();
    setClipRect(window);
    _field.setHeight(window.height);
    _caretBar.setVisible(_focused);
    _highlight.setVisible(_focused && _anchor != _caret);
    if (!_focused) {
        _line.setX(0);
        return;
    }

    const float caret = _field.caretX(_caret);
    const float anchor = _field.caretX(_anchor);
    const float height = std::min(_field.fontSize(), window.height);
    const auto place = [&](Quad& bar, float x, float width) {
        bar.setPosition({x, (window.height - height) / 2});
        // The bars are quads of 1 by 1, so their scale is their size.
        bar.setScaleX(width);
        bar.setScaleY(height);
    };
    place(_caretBar, caret, CARET_WIDTH);
    place(_highlight, std::min(caret, anchor), std::abs(caret - anchor));

    // Slides no further than it takes to keep the caret in view, and leaves no gap after the end of the text.
    const float room = window.width - CARET_WIDTH;
    // With a room of 198, a caret at 250 in a text 300 long slides an unmoved line by 52. A caret
    // then moved to 40 pulls the slide back to 40, and a text cut to 210 allows 12 at most. A text
    // shorter than the room gives a negative slide, which counts as 0.
    const float slide = std::min({std::max(-_line.x(), caret - room), caret, _field.caretX(text().size()) - room});
    _line.setX(-std::max(slide, 0.f));
}

}  // namespace pellamor
