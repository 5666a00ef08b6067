#pragma once

#include "core/AppFonts.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/shell/Window.h"
#include "platform/text/TextField.h"
#include "scenes/display/TTFStyles.h"
#include "scenes/loaders/LibraryLoader.h"
#include "support/Libraries.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <deque>

namespace pellamor {

/// A test of widgets on a stage, with the scenes of the fixture library "widgets" at hand.
class WidgetTest : public RuntimeTest {
protected:
    WidgetTest() {
        registerAppFonts();
        TTFStyles::registerEmbeddedStyles();
    }

    LibraryLoader& library() {
        if (!_library) {
            _library = openLibrary("widgets");
        }
        return *_library;
    }

    /// Puts a scene of the library on top of the stage.
    template <class T = Sprite>
    T& show(std::string_view scene) {
        return stage.addChild(library().scene<T>(scene));
    }

    static Point centreOf(const DisplayObject& object) { return object.globalBounds().center(); }
    static void tap(const DisplayObject& object) { Input::instance().tap(centreOf(object)); }
    static std::string textOf(const Sprite& parent, std::string_view name) {
        return parent.child<TextField>(name).text();
    }

    /// Counts the events of a type from now on.
    const int& count(EventDispatcher& source, EventType type) {
        int& counter = _counters.emplace_back();
        source.on(type, &stage, [&counter] { ++counter; });
        return counter;
    }

    /// Resizes the stage and the window as the app does.
    void resizeStage(int width, int height) {
        stage.setStageSize(width, height);
        stage.setViewport({0, 0, static_cast<float>(width), static_cast<float>(height)});
        Window::instance().resize(width, height);
        stage.dispatch(Event::RESIZE);
    }

    Stage& stage = Stage::instance();

private:
    Ref<LibraryLoader> _library;
    std::deque<int> _counters;
};

}  // namespace pellamor
