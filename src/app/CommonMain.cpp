#include "app/CommonMain.h"

#include "core/AppFonts.h"
#include "core/Config.h"
#include "platform/display/Stage.h"
#include "platform/log/Logger.h"
#include "platform/shell/Application.h"
#include "platform/shell/Window.h"

namespace pellamor {
namespace {

constexpr Logger LOG{"CommonMain"};
/// Ahead of the overlays, which lay themselves out by the stage's new size.
constexpr int RESIZE_PRIORITY = 1;

PlayerType playerType() {
    return Application::instance().device().playerType;
}

Rect rectOf(Extent extent) {
    return {0, 0, static_cast<float>(extent.width), static_cast<float>(extent.height)};
}

void layOutStage(Extent size, const Rect& viewport) {
    Stage::instance().setViewport(viewport);
    Stage::instance().setStageSize(size.width, size.height);
}

}  // namespace

CommonMain::CommonMain(RootFactory makeRoot) : _makeRoot(std::move(makeRoot)) {
    registerAppFonts();
    post([this] { init(); });
}

void CommonMain::start(int mobileHeight) {
    _virtualSize = playerType() == PlayerType::Mobile ? mobileStage(screen(), mobileHeight) : screen();
    const Rect viewport = fitViewPort();
    LOG.debug("new vistrel viewPort (x={0}, y={1}, w={2}, h={3})", viewport.x, viewport.y, viewport.width,
              viewport.height);
    layOutStage(_virtualSize, viewport);
    post([this] { addRoot(); });

    Window::instance().on(Event::RESIZE, this, &CommonMain::onStageResize, RESIZE_PRIORITY);
    onStageResize();
}

Extent CommonMain::screen() {
    const Window& window = Window::instance();
    return {std::max(window.width(), 1), std::max(window.height(), 1)};
}

void CommonMain::addRoot() {
    // At the bottom, even if an overlay has got to the stage first.
    Stage::instance().addChildAt(_makeRoot(), 0);
}

void CommonMain::onStageResize() {
    if (config().isMobile) {
        // The stage keeps the size it was given at start: a new shape of the screen only fits the viewport again.
        LOG.debug("dimmension received w={0}, h={1}", _virtualSize.width, _virtualSize.height);
        layOutStage(_virtualSize, fitViewPort());
        Stage::instance().bubble(Event::RESIZE);
    } else if (playerType() == PlayerType::PlugIn) {
        layOutStage(plugInStage(screen()), rectOf(screen()));
        Stage::instance().dispatch(Event::RESIZE);
    }
}

Rect CommonMain::fitViewPort() const {
    return fitInside(rectOf(_virtualSize).size(), rectOf(screen()));
}

}  // namespace pellamor
