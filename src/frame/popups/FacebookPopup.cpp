/*
 * Shows one of three panels and passes on the player's answer. Each public prompt pairs the button
 * names of its panel with callbacks, `ask` binds them, and the first tap goes through `choose`,
 * which unbinds them all before it runs the step.
 */
#include "frame/popups/FacebookPopup.h"

namespace pellamor {

void FacebookPopup::init() {
    _welcome = &child<Sprite>("welcome");
    _beSocial = &child<Sprite>("be_social");
    _merge = &child<Sprite>("merge");
    for (Sprite* panel : {_welcome, _beSocial, _merge}) {
        panel->setVisible(false);
    }
}

void FacebookPopup::welcomeMessage(Callback connect, Callback close) {
    ask(*_welcome, {{"connect_button", std::move(connect)}, {"later_button", std::move(close)}});
}

void FacebookPopup::askToConnect(Callback connect, Callback close) {
    ask(*_beSocial, {{"connect_button", std::move(connect)}, {"later_button", std::move(close)}});
}

void FacebookPopup::askMerge(Callback merge, Callback guest, Callback close) {
    ask(*_merge, {{"merge_button", std::move(merge)},
                  {"use_guest_button", std::move(guest)},
                  {"use_facebook_button", std::move(close)}});
}

void FacebookPopup::ask(Sprite& panel, const std::vector<Choice>& choices) {
    panel.setVisible(true);
    for (const Choice& choice : choices) {
        DisplayObject& button = panel.child(choice.button);
        // Copies the step into the handler, since the list of choices is a temporary that is gone
        // once `ask` has returned.
        button.on(Event::TRIGGERED, this, [this, step = choice.step] { choose(step); });
        _boundButtons.push_back(&button);
    }
}

// Takes the step by value: `off` may destroy the handler that holds the original. Unbinding comes
// first, so a second tap during the step does nothing.
void FacebookPopup::choose(Callback step) {
    for (DisplayObject* button : std::exchange(_boundButtons, {})) {
        button->off(Event::TRIGGERED, this);
    }
    callOnce(step);
}

}  // namespace pellamor
