#pragma once

#include "platform/display/Sprite.h"
#include "scenes/loaders/BulkLibraryLoader.h"

namespace pellamor {

class TextField;

/// The first loading screen, built from embedded data since no library exists yet. It takes over a bulk loader's
/// callbacks: it shows the progress, and after a failure an alert whose "OK" tries again.
class InitialLoader : public Sprite {
public:
    InitialLoader(BulkLibraryLoader& bulkLoader, BulkLibraryLoader::CompleteCallback finishCallback);

protected:
    void onDispose() override;

private:
    void align();
    void onProgress(const BulkProgress& progress);
    void onComplete(BulkLibraryLoader& bulkLoader);

    Ref<LibraryLoader> _library;
    Sprite* _scene;
    DisplayObject* _bar;
    TextField* _progressText;
    BulkLibraryLoader::CompleteCallback _finishCallback;
};

}  // namespace pellamor
