/*
 * Turns an icon above a dimmed stage while something loads. startLoading puts up the mask, then
 * the scene, and joins the juggler, which drives advanceTime; finishLoading reverses this. No
 * separate flag is kept: the scene having a parent is what counts as loading.
 */
#include "scenes/display/LoaderIcon.h"

#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/shell/Window.h"
#include "scenes/display/ModalMask.h"
#include "scenes/display/WidgetHelpers.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor {

namespace embedded {
std::string_view spinnerLibrary();
}

namespace {

// One full turn takes about 6.3 seconds.
constexpr double RADIANS_PER_SECOND = 1;
constexpr float DIM_ALPHA = 0.5F;
constexpr double FADE_IN_SECONDS = 0.6;
constexpr double FADE_OUT_SECONDS = 0.3;

}  // namespace

LoaderIcon& LoaderIcon::getInstance() {
    return service<LoaderIcon>();
}

LoaderIcon::LoaderIcon()
    : _library(openEmbeddedLibrary("spinner", embedded::spinnerLibrary())), _mask(make<ModalMask>("spinner_mask")),
      _scene(refTo(_library->scene("main"))), _icon(&_scene->child("loader")),
      _percentText(&_scene->child<TextField>("loading_percent_text")) {
    // Every popup's scene is called "main" too.
    _scene->setName("spinner");
    Window::instance().on(Event::RESIZE, this, &LoaderIcon::centre);
}

void LoaderIcon::startLoading() {
    centre();
    _percentText->setText("");
    // The mask goes on top of the stage, so the scene has to be added after it or it would lie
    // under the dimming.
    _mask->fadeIn(DIM_ALPHA, FADE_IN_SECONDS);
    Stage::instance().addChild(_scene);
    juggler().add(*this);
}

void LoaderIcon::finishLoading() {
    // The icon goes at once and isLoading turns false, while the mask still takes its time to
    // fade.
    _scene->removeFromParent();
    juggler().remove(*this);
    _mask->fadeOut(FADE_OUT_SECONDS);
}

bool LoaderIcon::isLoading() const {
    return _scene->parent() != nullptr;
}

void LoaderIcon::setProgress(std::int64_t bytesLoaded, std::int64_t bytesTotal) {
    _percentText->setText(percentText(bytesLoaded, bytesTotal));
}

void LoaderIcon::advanceTime(double seconds) {
    _icon->setRotation(_icon->rotation() + static_cast<float>(seconds * RADIANS_PER_SECOND));
}

void LoaderIcon::onDispose() {
    _mask->dispose();
    _library->dispose();
    Owner::onDispose();
}

void LoaderIcon::centre() {
    const Size stage = Stage::instance().stageSize();
    // Rounds down to whole units: a stage 1023 wide puts the scene at 511, not 511.5.
    _scene->setPosition({std::floor(stage.width / 2), std::floor(stage.height / 2)});
}

}  // namespace pellamor
