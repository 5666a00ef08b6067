/*
 * Wires each answer's button to its callback once, then shows, hides and disarms the question as a
 * whole.
 */
#include "games/blackjack/BoardWindow.h"

#include "scenes/display/BaseButton.h"

namespace pellamor::blackjack {

BoardWindow::BoardWindow(Sprite& sprite, std::initializer_list<Answer> answers) : _sprite(sprite) {
    for (const Answer& answer : answers) {
        auto& button = sprite.child<BaseButton>(answer.button);
        button.on(Event::TRIGGERED, this, [this, callback = answer.callback] {
            // The buttons go dead before the callback runs, so a callback that calls `show` again
            // leaves them live.
            enableButtons(false);
            callback();
        });
        _buttons.push_back(&button);
    }
    hide();
}

void BoardWindow::show() {
    enableButtons(true);
    _sprite.setVisible(true);
    // The sprite must already have a parent; adding it again brings it to the front.
    _sprite.parent()->addChild(_sprite);
}

void BoardWindow::enableButtons(bool enabled) {
    for (BaseButton* button : _buttons) {
        button->setEnabled(enabled);
    }
}

}  // namespace pellamor::blackjack
