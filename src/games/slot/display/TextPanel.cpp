/*
 * Runs text through one field as a chain of callbacks: show slides it to the middle and holds it,
 * leave slides it out on the left, puts it back on the right and asks for the next message. A
 * warning enters the same chain at show, so the rotation goes on after it. Both share the slide
 * and the hold, which is why a warning cancels the hold first.
 */
#include "games/slot/display/TextPanel.h"

#include "core/l10n/LocalizationProvider.h"
#include "platform/log/Logger.h"

#include <cmath>

namespace pellamor::slot {
namespace {

constexpr Logger LOG{"TextPanel"};
constexpr double MAKE_WAY_SECONDS = 0.1;
constexpr float SQUEEZE = 0.9F;
constexpr float MARGIN = 10;
constexpr float WARNING_GAP = 2;

/// From the field's left edge to its text.
float indentOf(const TextField& field) {
    // A field of 200 with a text of 100 gives (200 - 100 + 10) / 2 = 55.
    return (field.width() - field.textBounds().width + MARGIN) / 2;
}

}  // namespace

TextPanel::TextPanel(const Rect& area, std::string defaultMessage, double speed, float fontSize, std::string fontName,
                     Color fontColor)
    : _width(area.width), _field(&add<TextField>(area.width, area.height, std::move(defaultMessage),
                                                 std::move(fontName), fontSize, fontColor, true)),
      _speed(speed) {
    _field->setName("text");
    _field->setX(rightStart());
    setPosition(area.topLeft());
    setClipRect(Rect{0, 0, area.width, area.height});
}

void TextPanel::assertMessage(std::string key, double speed, TextArguments args) {
    _stack.push_back({std::move(key), std::move(args)});
    _speed = speed;
}

void TextPanel::assertWarning(std::string_view key, double speed, const TextArguments& args) {
    _warning = LocalizationProvider::getDynamicLocalizedString(key, args);
    _speed = speed;
    // Otherwise the old text's hold could run out and send the warning away early.
    _hold.cancel();
    if (_slide.isActive()) {
        slideTo(leftExit(), MAKE_WAY_SECONDS, [this] { showWarning(); });
    } else {
        showWarning();
    }
}

void TextPanel::start() {
    _field->setVisible(true);
    showNextMessage();
}

void TextPanel::stop() {
    cancelMotion();
    _field->setVisible(false);
}

void TextPanel::fit(TextField& field, float width) {
    try {
        field.setAutoSize(AutoSize::Horizontal);
        // Takes off a tenth per pass: 150 in a panel of 100 goes to 135, 121.5, 109.4 and 98.4. A
        // width of 0 is not tried, as scaling could never reach it.
        while (width > 0 && field.width() > width) {
            field.setScaleX(field.scaleX() * SQUEEZE);
        }
    } catch (const std::exception& error) {
        LOG.error("Error during TextPanel::fit: {0}", error.what());
    }
}

void TextPanel::showNextMessage() {
    if (_stack.empty()) {
        return;
    }
    // Moves on before it reads: with three messages queued from the outset the order is second,
    // third, first.
    _stackCounter = (_stackCounter + 1) % _stack.size();
    const Message& message = _stack[_stackCounter];
    show(LocalizationProvider::getDynamicLocalizedString(message.key, message.args));
}

void TextPanel::showWarning() {
    _field->setX(_width + WARNING_GAP);
    show(_warning);
}

void TextPanel::show(std::string text) {
    _field->setText(std::move(text));
    fit(*_field, _width);
    slideTo(std::trunc((_width - _field->width()) / 2), _speed, [this] { _hold = delay(_speed, &TextPanel::leave); });
}

void TextPanel::leave() {
    slideTo(leftExit(), _speed, [this] {
        _field->setX(rightStart());
        showNextMessage();
    });
}

void TextPanel::slideTo(float x, double seconds, Callback then) {
    _slide.cancel();
    if (seconds > 0) {
        _slide = tween(*_field, seconds).x(x).ease(Ease::OutQuad).then(std::move(then));
    } else {
        // Drops the follow-up, so at a speed of 0 no hold begins and the chain rests here.
        _field->setX(x);
    }
}

float TextPanel::leftExit() const {
    // With a text of 100 indented by 55, x = -155 puts its right end on the panel's left edge.
    return std::trunc(-(_field->textBounds().width + indentOf(*_field)));
}

float TextPanel::rightStart() const {
    return _width + _field->textBounds().width - indentOf(*_field);
}

}  // namespace pellamor::slot
