/*
 * Keeps the settings of a text field and derives its layout and picture from them when they are
 * needed. The setters here go through `update`, which discards the derived data only if the value
 * differs. The next call that measures or draws cleans, parses, shapes and lays out the text
 * again, and later calls share that layout. The border is drawn afresh on each render and is not
 * part of the picture.
 */
#include "platform/text/TextField.h"

#include "platform/render/Painter.h"
#include "platform/text/Markup.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextPicture.h"

#include <algorithm>

namespace pellamor {

namespace {

constexpr float MAX_SIDE = 1e6f;
constexpr float BORDER_WIDTH = 1;

// Negative lengths and those that are not a number become 0.
float saneSide(float length) {
    return length > 0 ? std::min(length, MAX_SIDE) : 0;
}

}  // namespace

TextField::TextField(float width, float height, std::string text, std::string fontName, float fontSize, Color color,
                     bool bold)
    : _text(std::move(text)), _format{std::move(fontName), fontSize, color, bold}, _frame{{saneSide(width),
                                                                                           saneSide(height)}} {}

// Defined here because `unique_ptr` needs the complete `TextLayout` and `TextPicture` to delete
// them, and the header only declares these.
TextField::~TextField() = default;

template <class T>
void TextField::update(T& setting, T value) {
    if (setting == value) {
        return;
    }
    setting = std::move(value);
    _layout.reset();
    if (_picture) {
        _picture->clear();
    }
}

void TextField::setText(std::string text) {
    update(_text, std::move(text));
}

void TextField::setFontName(std::string name) {
    update(_format.fontName, std::move(name));
}

void TextField::setFontSize(float size) {
    update(_format.size, size);
}

void TextField::setColor(Color color) {
    update(_format.color, color);
}

void TextField::setHAlign(HAlign align) {
    update(_frame.hAlign, align);
}

void TextField::setVAlign(VAlign align) {
    update(_frame.vAlign, align);
}

void TextField::setAutoScale(bool autoScale) {
    update(_frame.autoScale, autoScale);
}

void TextField::setAutoSize(AutoSize autoSize) {
    update(_frame.autoSize, autoSize);
}

void TextField::setBold(bool bold) {
    update(_format.bold, bold);
}

void TextField::setItalic(bool italic) {
    update(_format.italic, italic);
}

void TextField::setUnderline(bool underline) {
    update(_format.underline, underline);
}

void TextField::setKerning(bool kerning) {
    update(_format.kerning, kerning);
}

void TextField::setHtmlText(bool html) {
    update(_html, html);
}

void TextField::setTextFilters(TextFilters filters) {
    update(_filters, std::move(filters));
}

void TextField::setWidth(float width) {
    update(_frame.size.width, saneSide(width));
}

void TextField::setHeight(float height) {
    update(_frame.size.height, saneSide(height));
}

// Fills the mutable cache, so even const queries such as `textBounds` may do the whole layout on
// their first call.
const TextLayout& TextField::layout() const {
    if (!_layout) {
        const std::string text = cleanText(_text);
        const auto runs = _html ? parseMarkup(text, _format) : std::vector<TextRun>{{text, _format}};
        _layout = std::make_unique<TextLayout>(layOutText(shapeText(runs), _frame));
    }
    return *_layout;
}

Rect TextField::textBounds() const {
    return layout().bounds;
}

// Adds the advances of the glyphs that start before the offset. With glyphs at bytes 0, 1 and 3,
// the second being two bytes long, offset 3 adds the first two.
float TextField::caretX(std::size_t offset) const {
    float x = layout().bounds.x;
    for (const Glyph& glyph : layout().glyphs) {
        if (glyph.cluster < offset) {
            x += glyph.advance;
        }
    }
    return x;
}

// With an auto-size the layout decides the box, so asking for bounds or hits can trigger a layout;
// otherwise the set size is enough.
Rect TextField::box() const {
    const Size size = _frame.autoSize == AutoSize::None ? _frame.size : layout().box;
    return {0, 0, size.width, size.height};
}

Rect TextField::boundsUnder(const Matrix& transform) const {
    return transform.map(box());
}

// A point outside the clip misses the children too. Inside the box the field itself is hit before
// any child is asked.
DisplayObject* TextField::hitContent(Point local) {
    if (clipRect() && !clipRect()->contains(local)) {
        return nullptr;
    }
    return box().contains(local) ? this : Sprite::hitContent(local);
}

void TextField::render(Painter& painter) {
    // Made again when missing, as it is on the first render and after `onDispose`.
    if (!_picture) {
        _picture = std::make_unique<TextPicture>();
    }
    if (clipRect()) {
        painter.pushClip(*clipRect());
    }
    _picture->draw(painter, layout(), _filters);
    if (_border) {
        drawBorder(painter);
    }
    // Popped before `Sprite::render`, so the clip pushed here covers only the text and its border.
    if (clipRect()) {
        painter.popClip();
    }
    Sprite::render(painter);
}

void TextField::drawBorder(Painter& painter) const {
    const auto [width, height] = box().size();
    // A line thinner than a pixel can fall between two of them and not show at all.
    const float scale = Point{painter.transform().a, painter.transform().b}.length();
    // At a scale of 0.25 the line becomes 4 units thick, which is one pixel; at 2 it stays 1 unit.
    // A scale of 0 must not be divided by.
    const float line = scale > 0 ? std::max(BORDER_WIDTH, 1 / scale) : BORDER_WIDTH;
    painter.fill({0, 0, width, line}, color());
    painter.fill({0, height - line, width, line}, color());
    painter.fill({0, 0, line, height}, color());
    painter.fill({width - line, 0, line, height}, color());
}

void TextField::onDispose() {
    // Only the picture is dropped; the layout stays, so the text can still be measured.
    _picture.reset();
    Sprite::onDispose();
}

}  // namespace pellamor
