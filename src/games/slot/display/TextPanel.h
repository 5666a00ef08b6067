#pragma once

#include "core/l10n/TextArgument.h"
#include "platform/text/TextField.h"

namespace pellamor::slot {

/// A one-line marquee. Its messages take turns sliding in, holding and sliding out; a warning cuts in at once.
/// A speed is the seconds that each of those three takes, and the latest one given holds for all that follows.
class TextPanel : public Sprite {
public:
    static constexpr const char* NO_DEFAULT_MESSAGE = "NODEFAULT";
    static constexpr double DEFAULT_SPEED = 3;

    TextPanel(const Rect& area, std::string defaultMessage, double speed, float fontSize, std::string fontName,
              Color fontColor);

    /// Adds a message to the rotation.
    void assertMessage(std::string key, double speed = DEFAULT_SPEED, TextArguments args = {});
    /// At a speed of 0 it stays in the middle until the next warning.
    void assertWarning(std::string_view key, double speed = DEFAULT_SPEED, const TextArguments& args = {});
    void start();
    void stop();

    void setTextSpeed(double seconds) { _speed = seconds; }
    const std::string& currentText() const { return _field->text(); }
    const TextFilters& fontStyle() const { return _field->textFilters(); }
    void setFontStyle(TextFilters style) { _field->setTextFilters(std::move(style)); }

    /// Sizes the field to its text, and squeezes it until it is no wider than that. It is never widened again.
    static void fit(TextField& field, float width);

private:
    struct Message {
        std::string key;
        TextArguments args;
    };

    void showNextMessage();
    void showWarning();
    void show(std::string text);
    void leave();
    void slideTo(float x, double seconds, Callback then);
    float leftExit() const;
    float rightStart() const;

    float _width;
    TextField* _field;
    double _speed;
    std::vector<Message> _stack;  // worded when shown, so that they follow the language
    std::size_t _stackCounter = 0;
    std::string _warning;
    Tween _slide;
    DelayedCall _hold;
};

}  // namespace pellamor::slot
