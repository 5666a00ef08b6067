/*
 * Shows a loading scene from an embedded library and ties it to a bulk loader. Progress reports
 * drive the bar's mask and the percentage, a failure opens an alert that can start the load again,
 * and completion passes the loader on to the finish callback. The scene is scaled to the stage's
 * width once, then placed anew on each resize until loading completes.
 */
#include "scenes/display/InitialLoader.h"

#include "core/l10n/LocalizationProvider.h"
#include "platform/display/Stage.h"
#include "scenes/display/AlertDialog.h"
#include "scenes/display/WidgetHelpers.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor {

namespace embedded {
std::string_view loadingScreenLibrary();
}

namespace {

/// How much of the scene's top may be cut away, in its own units; the title starts below.
constexpr float MAX_TOP_CUT = 228;

}  // namespace

// Fields initialise in the order of their declaration: the scene comes out of the library, and the
// bar and text out of the scene, so the declarations must keep that order.
InitialLoader::InitialLoader(BulkLibraryLoader& bulkLoader, BulkLibraryLoader::CompleteCallback finishCallback)
    : _library(openEmbeddedLibrary("loading_screen", embedded::loadingScreenLibrary())),
      _scene(&addChild(_library->scene("main"))), _bar(&_scene->child("bar")),
      _progressText(&_scene->child<TextField>("progression_text")), _finishCallback(std::move(finishCallback)) {
    setName("loading_screen");
    _scene->child("download_mobile").setVisible(false);
    // Empty until the first bytes arrive, to agree with the "0%" beside it; a mask narrower than its height would
    // still show a round cap.
    _bar->setVisible(false);
    // Has to precede align, which uses the scale to convert the permitted cut.
    _scene->setScale(Stage::instance().stageSize().width / _scene->width());
    align();
    Stage::instance().on(Event::RESIZE, this, &InitialLoader::align);

    bulkLoader.setProgressCallback(guard(&InitialLoader::onProgress));
    bulkLoader.setCompleteCallback(guard(&InitialLoader::onComplete));
    bulkLoader.setErrorCallback(guard([retry = bulkLoader.guard(&BulkLibraryLoader::load)] {
        AlertDialog::getInstance().setMessage(LocalizationProvider::getLocalizedString("loading_failed"), retry);
    }));
}

void InitialLoader::onDispose() {
    _library->dispose();
    Sprite::onDispose();
}

void InitialLoader::align() {
    const Stage& stage = Stage::instance();
    const float spareWidth = stage.viewport().width / stage.contentScale() - _scene->width();
    const float spareHeight = stage.viewport().height / stage.contentScale() - _scene->height();
    // Centres the scene, but limits how far it may rise above the top edge. At scale 1, a scene
    // 600 units too tall would sit at -300 and is held at -228, so the rest of the excess falls
    // off the bottom.
    _scene->setPosition({spareWidth / 2, std::max(spareHeight / 2, -MAX_TOP_CUT * _scene->scaleY())});
}

void InitialLoader::onProgress(const BulkProgress& progress) {
    const double fraction = loadedFraction(progress.bytesLoaded, progress.bytesTotal);
    // The bar keeps its full width and only its mask grows: a quarter of the bytes uncovers a
    // quarter of the bar.
    _bar->mask()->setWidth(static_cast<float>(_bar->width() * fraction));
    _bar->setVisible(fraction > 0);
    _progressText->setText(percentText(progress.bytesLoaded, progress.bytesTotal));
}

void InitialLoader::onComplete(BulkLibraryLoader& bulkLoader) {
    // Unregistered before the callback runs, so that a resize during or after it no longer moves
    // the scene.
    Stage::instance().off(Event::RESIZE, this);
    callOnce(_finishCallback, bulkLoader);
}

}  // namespace pellamor
