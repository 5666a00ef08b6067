#pragma once

#include "core/interfaces/IScreen.h"

namespace pellamor {
class LibraryLoader;
class Quad;
}  // namespace pellamor

namespace pellamor::blackjack {

/// Switches a game's screens through black, by way of their end and intro popups if they have any.
/// Its curtain takes every touch for as long as a switch lasts.
class ScreenFader : public Owner {
public:
    /// `canShare` is asked whenever an end popup opens.
    ScreenFader(Sprite& host, LibraryLoader& library, std::function<bool()> canShare);

    /// Sets what the curtain covers.
    void cover(Size size);
    void changeScene(IScreen& from, IScreen& to, Callback callback = {});

private:
    void switchScene(IScreen& from, IScreen& to, Callback callback);
    void showIntroPopup(IScreen& from, IScreen& to, Callback callback);
    void showEndPopup(IScreen& from, IScreen& to, Callback callback);
    Sprite& openPopup(IScreen& covered, const std::string& name);
    void fadeScreenTo(float alpha, Callback then = {});
    void liftCurtain(Callback then = {});

    Sprite& _host;
    LibraryLoader& _library;
    std::function<bool()> _canShare;
    Ref<Quad> _fade;
};

}  // namespace pellamor::blackjack
