/*
 * Runs one library loader per file name and folds their callbacks into one. `add()` ties each
 * library's callbacks to its map entry, and `onProgress()` and `onEnded()` update that entry
 * before looking at the whole map. An entry's state decides both whether the job is over and what
 * a later `load()` starts.
 */
#include "scenes/loaders/BulkLibraryLoader.h"

#include "scenes/loaders/ZKBLibraryLoader.h"

#include <ranges>

namespace pellamor {

void BulkLibraryLoader::add(const std::string& fileName) {
    if (_files.contains(fileName)) {
        return;
    }
    auto library = make<ZKBLibraryLoader>(fileName);
    library->setProgressCallback(guard(&BulkLibraryLoader::onProgress));
    library->setCompleteCallback(guard([this, fileName](const LoadedLibrary&) { onEnded(fileName, State::Complete); }));
    library->setErrorCallback(guard([this, fileName] { onEnded(fileName, State::Failed); }));
    _files[fileName].library = std::move(library);
}

void BulkLibraryLoader::load() {
    for (auto& [name, file] : _files) {
        if (file.state != State::Complete) {
            // Back to Pending first, so that `onEnded()` waits for a retried file too.
            file.state = State::Pending;
            file.library->load();
        }
    }
}

LibraryLoader* BulkLibraryLoader::getLoader(std::string_view fileName) const {
    const auto found = _files.find(fileName);
    return found == _files.end() ? nullptr : found->second.library.get();
}

void BulkLibraryLoader::onDispose() {
    // The map is emptied first, so `getLoader()` gives null and progress is ignored while the
    // libraries are disposed.
    for (const auto& [name, file] : std::exchange(_files, {})) {
        file.library->dispose();
    }
    Owner::onDispose();
}

void BulkLibraryLoader::onProgress(const LibraryProgress& progress) {
    const auto found = _files.find(progress.url);
    if (found == _files.end()) {
        return;
    }
    found->second.total = progress.bytesTotal;
    found->second.loaded = progress.bytesLoaded;

    // Silent files count too: 50000 of 200000 bytes in one and no report from a second give 50000
    // of 302400.
    BulkProgress sum;
    for (const auto& [name, file] : _files) {
        sum.bytesLoaded += file.loaded;
        sum.bytesTotal += file.total;
    }
    callIfSet(_progressCallback, sum);
}

// With A complete, B failed and C pending nothing is called; once C ends, the error callback runs,
// and the next `load()` starts B again.
void BulkLibraryLoader::onEnded(const std::string& fileName, State outcome) {
    _files.at(fileName).state = outcome;
    if (anyIs(State::Pending)) {
        return;
    }
    if (anyIs(State::Failed)) {
        callIfSet(_errorCallback);
    } else {
        callIfSet(_completeCallback, *this);
    }
}

bool BulkLibraryLoader::anyIs(State state) const {
    return std::ranges::any_of(_files, [state](const auto& entry) { return entry.second.state == state; });
}

}  // namespace pellamor
