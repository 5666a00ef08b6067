/*
 * Loads libraries by file name and ties the life of each to the display object that uses it. A
 * library waits in _pending until its load is answered, then moves to _loaders under the object
 * that the request's use function returned, until release takes it out. A failed load and a use
 * function that throws both end in onFailed.
 */
#include "frame/root/RootLibraries.h"

#include "core/l10n/LocalizationProvider.h"
#include "scenes/display/AlertDialog.h"
#include "scenes/display/LoaderIcon.h"
#include "scenes/loaders/ZKBLibraryLoader.h"

namespace pellamor {
namespace {

void showProgress(const LibraryProgress& progress) {
    LoaderIcon::getInstance().setProgress(progress.bytesLoaded, progress.bytesTotal);
}

}  // namespace

void RootLibraries::load(Request request) {
    LoaderIcon::getInstance().startLoading();
    if (_pending.contains(request.fileName)) {
        return;
    }
    const auto library = make<ZKBLibraryLoader>(request.fileName);
    // Entered before load() is called, because onLoaded relies on finding the library in this map.
    _pending[request.fileName] = library;
    library->setProgressCallback(showProgress);
    library->setCompleteCallback(guard([this, request](const LoadedLibrary&) { onLoaded(request); }));
    library->setErrorCallback(guard([this, request] { onFailed(request); }));
    library->load();
}

void RootLibraries::release(DisplayObject& object) {
    const auto entry = _loaders.extract(&object);
    // Keeps the object alive between leaving its parent and being disposed.
    const Ref<DisplayObject> held = refTo(object);
    object.removeFromParent();
    object.dispose();
    if (entry) {
        // Once the button that closed the object has played its click, which is one of the library's sounds.
        post([library = entry.mapped()] { library->dispose(); });
    }
}

void RootLibraries::onLoaded(const Request& request) {
    // Leaves _pending before use runs, so the file can be requested again from there on. The local
    // reference holds the library meanwhile.
    const Ref<LibraryLoader> library = _pending.extract(request.fileName).mapped();
    try {
        DisplayObject& user = request.use(*library);
        // A popup with nothing to show has closed again already.
        if (!user.isDisposed()) {
            _loaders[&user] = library;
        }
    } catch (const std::exception&) {
        logCurrentException(("opening " + request.fileName).c_str());
        onFailed(request);
    }
}

void RootLibraries::onFailed(const Request& request) {
    LoaderIcon::getInstance().finishLoading();
    const bool isUsual = request.failureMessage.empty();
    AlertDialog::getInstance().setMessage(isUsual ? LocalizationProvider::getLocalizedString("screen_loading_failed")
                                                  : request.failureMessage,
                                          request.onFailed);
    // Stays last, because the request may live in the library's own error callback, which can go
    // with this entry. After a failed use the entry is already gone, and this does nothing.
    _pending.erase(request.fileName);
}

}  // namespace pellamor
