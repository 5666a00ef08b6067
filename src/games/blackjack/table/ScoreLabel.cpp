/*
 * Sizes a three-part plate around a centred text and shows it only while there is text. The label
 * has to be on a parent before it gets a text that is not empty, because it adds itself to that
 * parent again.
 */
#include "games/blackjack/table/ScoreLabel.h"

#include "platform/display/SlicedImage.h"
#include "platform/text/TextField.h"

namespace pellamor::blackjack {
namespace {

constexpr float END_WIDTH = 20;
constexpr float MIDDLE_WIDTH = 30;
// Kept free on both sides of the text, and also its distance from the top.
constexpr float MARGIN = 5;
constexpr float TEXT_SHORTFALL = 6;
constexpr float FONT_SIZE = 15;

}  // namespace

ScoreLabel::ScoreLabel(const Texture& background)
    : _scoreBackground(
          add<SlicedImage>(SlicedTexture::three(background, END_WIDTH, MIDDLE_WIDTH, Direction::Horizontal))),
      _textFieldScore(add<TextField>(_scoreBackground.width(), _scoreBackground.height() - TEXT_SHORTFALL, "",
                                     "LeagueSpartanBold", FONT_SIZE, WHITE)) {
    _textFieldScore.setAutoSize(AutoSize::Horizontal);
    setTouchable(false);
    setVisible(false);
}

void ScoreLabel::setText(std::string text) {
    setVisible(!text.empty());
    // The text is set before the width is read, since the field sizes itself to it. A text 12 wide
    // gives 22, raised to 40, and starts at 14; one 50 wide gives a plate of 60 and starts at 5.
    _textFieldScore.setText(std::move(text));
    if (visible()) {
        // A single digit would be narrower than the plate's two ends.
        const float width = std::max(_textFieldScore.width() + 2 * MARGIN, 2 * END_WIDTH);
        _scoreBackground.setWidth(width);
        _textFieldScore.setPosition({(width - _textFieldScore.width()) / 2, MARGIN});
        parent()->addChild(*this);
    }
}

}  // namespace pellamor::blackjack
