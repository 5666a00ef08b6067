#pragma once

#include "platform/Geometry.h"

#include <string>

namespace pellamor {

/// How a stretch of text looks.
struct TextFormat {
    std::string fontName;
    float size = 12;
    Color color = BLACK;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool kerning = true;
};

/// A stretch of valid UTF-8 in one format.
struct TextRun {
    std::string text;
    TextFormat format;
};

/// Which sides of a field's box follow its text.
enum class AutoSize { None, Horizontal, Vertical, Both };

/// The box that text is set in.
struct TextFrame {
    Size size;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    AutoSize autoSize = AutoSize::None;
    bool autoScale = false;

    bool growsWide() const { return autoSize == AutoSize::Horizontal || autoSize == AutoSize::Both; }
    bool growsHigh() const { return autoSize == AutoSize::Vertical || autoSize == AutoSize::Both; }
};

}  // namespace pellamor
