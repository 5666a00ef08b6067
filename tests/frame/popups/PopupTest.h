#pragma once

#include "frame/game/GameFrameTest.h"
#include "frame/popups/Popup.h"
#include "platform/text/TextField.h"

namespace pellamor {

/// A test of the shipped popups, without the root scene.
class PopupTest : public GameFrameTest {
protected:
    /// The popup stays open when it asks to close; `closeRequests` counts how often it has.
    template <class T>
    T& open(const std::string& libraryName) {
        library->dispose();
        library = openLibrary(libraryName);
        T& popup = show<T>("main");
        const Size stage = Stage::instance().stageSize();
        popup.setPosition({stage.width / 2, stage.height / 2});
        popup.setScale(stage.height / popup.height() * 0.7F);
        popup.setCloseCallback([this](Popup&) { ++closeRequests; });
        return popup;
    }

    static std::string textOf(const Sprite& parent, std::string_view name) {
        return parent.child<TextField>(name).text();
    }

    int closeRequests = 0;
};

}  // namespace pellamor
