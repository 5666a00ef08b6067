#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextFilter.h"

namespace pellamor {

/// Which sides of a field's box follow its text.
enum class AutoSize { None, Horizontal, Vertical, Both };

/// UTF-8 text, wrapped and aligned in a box. Setting its size resizes the box; its bounds are the box.
/// It is rasterised at the scale it is drawn at, and only when something has changed.
class TextField : public Sprite {
public:
    TextField(float width, float height, std::string text = {}, std::string fontName = "Verdana", float fontSize = 12,
              Color color = BLACK, bool bold = false);

    const std::string& text() const;
    void setText(std::string text);

    const std::string& fontName() const;
    void setFontName(std::string name);
    float fontSize() const;
    void setFontSize(float size);
    Color color() const;
    void setColor(Color color);

    /// Centred both ways at first.
    void setHAlign(HAlign align);
    void setVAlign(VAlign align);
    /// Shrinks the font until the text fits the box.
    void setAutoScale(bool autoScale);
    void setAutoSize(AutoSize autoSize);
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    void setKerning(bool kerning);
    void setBorder(bool border);
    /// Reads <b>, <i>, <u>, <br> and <font color size face> in the text.
    void setHtmlText(bool html);

    /// Applied in order; bitmap fonts take none.
    const TextFilters& textFilters() const;
    void setTextFilters(TextFilters filters);

    /// The box around the text itself, in our coordinates.
    Rect textBounds() const;

    void setWidth(float width) override;
    void setHeight(float height) override;
    Rect boundsUnder(const Matrix& transform) const override;
    void render(Painter& painter) override;
};

}  // namespace pellamor
