#pragma once

#include "platform/display/Sprite.h"
#include "platform/render/Texture.h"

namespace pellamor {
class SlicedImage;
class TextField;
}  // namespace pellamor

namespace pellamor::blackjack {

/// The plate over a hand, which shows its score or its result and is as wide as that needs.
class ScoreLabel : public Sprite {
public:
    explicit ScoreLabel(const Texture& background);

    /// An empty text hides the label; any other brings it to the front.
    void setText(std::string text);

private:
    SlicedImage& _scoreBackground;
    TextField& _textFieldScore;
};

}  // namespace pellamor::blackjack
