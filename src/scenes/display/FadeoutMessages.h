#pragma once

#include "core/l10n/TextArgument.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextFilter.h"

namespace pellamor {

/// The app's overlay of short texts that rise and fade on their own. A screen adds it as a child while it is shown.
class FadeoutMessages : public Sprite {
public:
    static constexpr float DEFAULT_FONT_SIZE = 70;

    static FadeoutMessages& instance();

    /// Shows a plain text, or a reference into the in-house table with its arguments. The position's x and y are the
    /// centre of the message's box; without one, the box is as wide as the stage and stands at `screenCenter`.
    void pushMessage(const std::string& message, TextArguments arguments = {}, std::optional<Rect> position = {},
                     Color color = WHITE, float size = DEFAULT_FONT_SIZE);
    /// Lets an object rise and fade as the messages do, on behalf of its owner, and calls back when it has gone.
    static void floatAway(const Owner& owner, DisplayObject& object, Callback gone);

    /// Shows one of the phrases of praise.
    void pushPositiveMessage(std::optional<Rect> position = {}, Color color = WHITE, float size = DEFAULT_FONT_SIZE);

    const std::string& fontName() const { return _fontName; }
    void setFontName(std::string name) { _fontName = std::move(name); }
    /// The middle of the area that messages stay inside, which starts at our origin.
    Point screenCenter() const { return _screenCenter; }
    void setScreenCenter(Point center) { _screenCenter = center; }
    const TextFilters& fontStyle() const { return _fontStyle; }
    void setFontStyle(TextFilters style) { _fontStyle = std::move(style); }

private:
    friend class Runtime;
    FadeoutMessages();

    std::string _fontName = "HeaderFont";
    Point _screenCenter{471, 265};
    TextFilters _fontStyle;
};

}  // namespace pellamor
