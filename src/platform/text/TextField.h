#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextFilter.h"
#include "platform/text/TextFormat.h"

namespace pellamor {

class TextPicture;
struct TextLayout;

/// UTF-8 text, wrapped and aligned in a box. Setting its size resizes the box; its bounds are the box.
/// It is rasterised at the scale it is drawn at, and only when something has changed.
class TextField : public Sprite {
public:
    TextField(float width, float height, std::string text = {}, std::string fontName = "Verdana", float fontSize = 12,
              Color color = BLACK, bool bold = false);
    ~TextField() override;

    const std::string& text() const { return _text; }
    void setText(std::string text);

    const std::string& fontName() const { return _format.fontName; }
    void setFontName(std::string name);
    float fontSize() const { return _format.size; }
    /// At 0 or less a bitmap font has its own size.
    void setFontSize(float size);
    Color color() const { return _format.color; }
    void setColor(Color color);

    /// Centred both ways at first.
    void setHAlign(HAlign align);
    void setVAlign(VAlign align);
    /// Shrinks the font until the text fits the box without breaking a word. Ignored with an auto-size.
    void setAutoScale(bool autoScale);
    void setAutoSize(AutoSize autoSize);
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    void setKerning(bool kerning);
    void setBorder(bool border) { _border = border; }
    /// Reads <b>, <i>, <u>, <br> and <font color size face> in the text.
    void setHtmlText(bool html);

    /// Applied in order; bitmap fonts take none.
    const TextFilters& textFilters() const { return _filters; }
    void setTextFilters(TextFilters filters);

    /// The box around the text itself, in our coordinates.
    Rect textBounds() const;
    /// Where a caret before that byte of a plain, one-line text stands.
    float caretX(std::size_t offset) const;

    void setWidth(float width) override;
    void setHeight(float height) override;
    Rect boundsUnder(const Matrix& transform) const override;
    void render(Painter& painter) override;

protected:
    void onDispose() override;
    DisplayObject* hitContent(Point local) override;

private:
    template <class T>
    void update(T& setting, T value);
    const TextLayout& layout() const;
    Rect box() const;
    void drawBorder(Painter& painter) const;

    std::string _text;
    TextFormat _format;
    TextFrame _frame;
    TextFilters _filters;
    bool _html = false;
    bool _border = false;
    mutable std::unique_ptr<TextLayout> _layout;  // made on demand, as is the picture
    std::unique_ptr<TextPicture> _picture;
};

}  // namespace pellamor
