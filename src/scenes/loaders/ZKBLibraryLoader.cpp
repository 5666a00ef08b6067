/*
 * Loads a package in one of three ways: from the device's cache, by download, or from bytes
 * already in memory. Each way reads the package and decodes its pictures in the background with
 * readPackage(), then comes back to open(), which builds the library. The load ends in finish() or
 * fail(), which clear the loading flag and call a callback. A cached copy that proves bad is
 * dropped and replaced by a download, while a failed download ends the load.
 */
#include "scenes/loaders/ZKBLibraryLoader.h"

#include "core/Config.h"
#include "platform/BackgroundWork.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Url.h"
#include "platform/log/Logger.h"
#include "platform/storage/Files.h"
#include "platform/storage/Package.h"
#include "scenes/loaders/LibraryCache.h"

#include <fmt/format.h>

namespace pellamor {

namespace {

constexpr Logger LOG{"ZKBLibraryLoader"};

std::string downloadUrl(const std::string& fileName) {
    return config().assetsUrl() + percentEncode(fileName);
}

}  // namespace

ZKBLibraryLoader::ZKBLibraryLoader(std::string fileName) : _fileName(std::move(fileName)) {
    _url = urlTo(_fileName);
}

// Sets _fromStorage as a side effect. load() goes by that flag, not by the address, when it
// chooses the cache.
std::string ZKBLibraryLoader::urlTo(const std::string& fileName) {
    if (!LibraryCache::isPlainFileName(fileName)) {
        return {};
    }
    LOG.info("Searching on cache directory {0}", fileName);
    const LibraryCache cache(fileName);
    _fromStorage = cache.isCurrent();
    return _fromStorage ? "file://" + cache.file().string() : downloadUrl(fileName);
}

// The order of the checks decides the source: a refused name ends in failure, then comes the
// cache, then the address, and the bytes in _class serve when there is neither.
void ZKBLibraryLoader::load() {
    if (_loading || isLoaded() || isDisposed()) {
        return;
    }
    // This is thrown before _loading is set, so the caller can set a source and call again.
    if (_fileName.empty() && _url.empty() && !_class) {
        throw std::logic_error("ZKBLibraryLoader.load - Must set either URL or ZKBClass before attempt to load");
    }
    _loading = true;
    if (!_fileName.empty() && !LibraryCache::isPlainFileName(_fileName)) {
        // Posted rather than called, so that the error callback does not run inside load() itself.
        post([this] { finish("its name is not a plain file name"); });
    } else if (_fromStorage) {
        readCache();
    } else if (!_url.empty()) {
        download();
    } else {
        // The bytes are copied, not moved, so they are still there for another try if this one
        // fails.
        openLater(_class.value_or(""), [this](const auto& problem) { finish(problem); });
    }
}

// Static, so the background work uses none of the loader's members. A package that cannot be
// opened comes back as `problem` instead of an exception.
ZKBLibraryLoader::Read ZKBLibraryLoader::readPackage(const std::string& fileName, std::string bytes,
                                                     const std::optional<std::filesystem::path>& cacheFile) {
    Read read;
    try {
        read.package = std::make_shared<Package>(fileName, std::move(bytes));
    } catch (const std::exception& error) {
        read.problem = describeException(error);
        return read;
    }
    read.pictures = decodePictures(*read.package);
    if (cacheFile) {
        // `bytes` has been moved from, so the package's own bytes are written. A failed write is
        // kept apart from `problem`, because the library can still be built without a cached copy.
        read.writeProblem = LibraryCache::write(*cacheFile, read.package->bytes());
        read.isWritten = !read.writeProblem;
    }
    return read;
}

void ZKBLibraryLoader::readCache() {
    BackgroundWork::instance().run(*this,
                                   [this, file = LibraryCache(_fileName).file(), name = _fileName]() -> Callback {
                                       std::optional<std::string> bytes = readFile(file);
                                       if (!bytes) {
                                           return [this] { onCacheRead(std::nullopt, {}); };
                                       }
                                       // The size is taken before the bytes are moved into
                                       // readPackage().
                                       const auto size = std::ssize(*bytes);
                                       return [this, size, read = readPackage(name, *std::move(bytes))]() mutable {
                                           onCacheRead(size, std::move(read));
                                       };
                                   });
}

// An empty size means that the file could not be read. A problem here leads to a download, so a
// bad copy does not fail the load by itself.
void ZKBLibraryLoader::onCacheRead(std::optional<std::int64_t> size, Read read) {
    if (size) {
        reportProgress(*size, *size);
        // The progress callback may have disposed of us.
        if (isDisposed()) {
            return;
        }
    }
    const auto problem = size ? open(std::move(read)) : "it cannot be read";
    if (!problem) {
        finish(problem);
        return;
    }
    LOG.warn("Dropping the cached copy of {0}: {1}", _fileName, *problem);
    LibraryCache(_fileName).drop();
    // With the flag cleared and the address renewed, a load() after a failed download goes to the
    // network again, not back to the dropped file.
    _fromStorage = false;
    _url = downloadUrl(_fileName);
    download();
}

void ZKBLibraryLoader::download() {
    LOG.info("Loading {0}", _url);
    // The package is read as soon as it has come, away from the frames, and opened when the answer is told.
    const auto read = std::make_shared<Read>();
    // A package without a name has nothing to be cached under.
    const auto cacheFile =
        _fileName.empty() ? std::nullopt : std::optional<std::filesystem::path>(LibraryCache(_fileName).file());
    try {
        HttpClient::instance().send(
            *this, {.url = _url},
            {.onDone = guard([this, read](HttpResponse response) { onDownloaded(std::move(response), *read); }),
             .onStatus = [](int status) { LOG.debug("ZKBLibraryLoader: HttpsStatusEvent: {0}", status); },
             .onProgress = guard(&ZKBLibraryLoader::reportProgress),
             .prepare =
                 [read, name = _fileName, cacheFile](HttpResponse& response) {
                     *read = readPackage(name, std::move(response.body), cacheFile);
                 }});
    } catch (const std::exception& error) {
        LOG.debug("Error - {0}", error.what());
        // An exception from send() ends in the error callback like other failures, so load() does
        // not throw for it.
        post([this] { finish("its download did not start"); });
    }
}

// Failed answers end in fail() and not in finish(), as they have already been logged here.
void ZKBLibraryLoader::onDownloaded(const HttpResponse& response, Read read) {
    if (!response.isSuccess()) {
        const std::string error = response.error.empty() ? fmt::format("status {}", response.status) : response.error;
        // A host that is slow today is no broken install: the player is told, and plays on.
        if (response.failure == HttpResponse::Failure::Timeout) {
            LOG.error("ZKBLibraryLoader NetworkError: {0} ({1})", error, _url);
        } else {
            LOG.fatal("ZKBLibraryLoader IOError: {0} ({1})", error, _url);
        }
        fail();
        return;
    }
    const auto problem = open(std::move(read));
    if (problem) {
        LOG.debug("ZKBLibraryLoader: UncaughtErrorEvent: {0}", *problem);
    }
    finish(problem);
}

void ZKBLibraryLoader::reportProgress(std::int64_t loaded, std::int64_t total) {
    callIfSet(_progressCallback, LibraryProgress{loaded, total, _fileName});
}

void ZKBLibraryLoader::openLater(std::string bytes, Opened then) {
    BackgroundWork::instance().run(
        *this, [this, name = _fileName, bytes = std::move(bytes), then]() mutable -> Callback {
            return [this, read = readPackage(name, std::move(bytes)), then]() mutable { then(open(std::move(read))); };
        });
}

// Turns what build() throws into a text, so callers have one kind of failure to handle.
std::optional<std::string> ZKBLibraryLoader::open(Read read) {
    if (read.problem) {
        return read.problem;
    }
    try {
        LOG.info("ZKBLibraryLoader - Creating scene: {0} {1}", _fileName, _url);
        build(*read.package, std::move(read.pictures));
        LOG.debug("ZKBLibraryLoader - Created scene: {0} {1}", _fileName, _url);
        // Both fields are unset for packages from the cache or from memory, as those are read
        // without a cache file. After a download, written() is told only now that the build has
        // succeeded.
        if (read.isWritten || read.writeProblem) {
            LibraryCache(_fileName).written(read.writeProblem);
        }
        return std::nullopt;
    } catch (const std::exception& error) {
        // The file was written before the build had shown whether the package works, so it has to
        // go again.
        if (read.isWritten) {
            LibraryCache(_fileName).drop();
        }
        return describeException(error);
    }
}

void ZKBLibraryLoader::finish(const std::optional<std::string>& problem) {
    if (problem) {
        LOG.error("Could not load the library {0}: {1}", _fileName, *problem);
        fail();
        return;
    }
    // Cleared before the callback, which may call load() or dispose of us. Nothing is touched
    // after it.
    _loading = false;
    _class.reset();
    callIfSet(_completeCallback, LoadedLibrary{*this, _fileName});
}

void ZKBLibraryLoader::fail() {
    _loading = false;
    callIfSet(_errorCallback);
}

}  // namespace pellamor
