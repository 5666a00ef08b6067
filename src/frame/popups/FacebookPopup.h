#pragma once

#include "frame/popups/Popup.h"

namespace pellamor {

/// The three prompts about Facebook. It shows one of them and reports the first button tapped; the root does the rest.
class FacebookPopup : public Popup {
public:
    void init();

    /// At start-up, when the device knows no Facebook account.
    void welcomeMessage(Callback connect, Callback close);
    /// Before something social that a guest cannot do.
    void askToConnect(Callback connect, Callback close);
    /// When a Facebook account meets the device's guest account; `close` goes on with the former alone.
    void askMerge(Callback merge, Callback guest, Callback close);

private:
    struct Choice {
        std::string_view button;
        Callback step;
    };

    void ask(Sprite& panel, const std::vector<Choice>& choices);
    void choose(Callback step);

    Sprite* _welcome = nullptr;
    Sprite* _beSocial = nullptr;
    Sprite* _merge = nullptr;
    std::vector<DisplayObject*> _boundButtons;
};

}  // namespace pellamor
