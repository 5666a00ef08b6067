#include "scenes/loaders/ZKBLibraryLoader.h"

#include "core/Config.h"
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

std::string ZKBLibraryLoader::urlTo(const std::string& fileName) {
    if (!LibraryCache::isPlainFileName(fileName)) {
        return {};
    }
    LOG.info("Searching on cache directory {0}", fileName);
    const LibraryCache cache(fileName);
    _fromStorage = cache.isCurrent();
    return _fromStorage ? "file://" + cache.file().string() : downloadUrl(fileName);
}

void ZKBLibraryLoader::load() {
    if (_loading || isLoaded() || isDisposed()) {
        return;
    }
    if (_fileName.empty() && _url.empty() && !_class) {
        throw std::logic_error("ZKBLibraryLoader.load - Must set either URL or ZKBClass before attempt to load");
    }
    _loading = true;
    if (!_fileName.empty() && !LibraryCache::isPlainFileName(_fileName)) {
        post([this] { finish("its name is not a plain file name"); });
    } else if (_fromStorage) {
        readCache();
    } else if (!_url.empty()) {
        download();
    } else {
        post([this] { finish(open(_class.value_or(""))); });
    }
}

void ZKBLibraryLoader::readCache() {
    readFileLater(*this, LibraryCache(_fileName).file(), guard(&ZKBLibraryLoader::onCacheRead),
                  guard(&ZKBLibraryLoader::reportProgress));
}

void ZKBLibraryLoader::onCacheRead(std::optional<std::string> bytes) {
    const auto problem = bytes ? open(*std::move(bytes)) : "it cannot be read";
    if (!problem) {
        finish(problem);
        return;
    }
    LOG.warn("Dropping the cached copy of {0}: {1}", _fileName, *problem);
    LibraryCache(_fileName).drop();
    _fromStorage = false;
    _url = downloadUrl(_fileName);
    download();
}

void ZKBLibraryLoader::download() {
    LOG.info("Loading {0}", _url);
    try {
        HttpClient::instance().send(
            *this, {.url = _url},
            {.onDone = guard(&ZKBLibraryLoader::onDownloaded),
             .onStatus = [](int status) { LOG.debug("ZKBLibraryLoader: HttpsStatusEvent: {0}", status); },
             .onProgress = guard(&ZKBLibraryLoader::reportProgress)});
    } catch (const std::exception& error) {
        LOG.debug("Error - {0}", error.what());
        post([this] { finish("its download did not start"); });
    }
}

void ZKBLibraryLoader::onDownloaded(HttpResponse response) {
    if (!response.isSuccess()) {
        const std::string error = response.error.empty() ? fmt::format("status {}", response.status) : response.error;
        LOG.fatal("ZKBLibraryLoader IOError: {0} ({1})", error, _url);
        fail();
        return;
    }
    const auto problem = open(std::move(response.body));
    if (problem) {
        LOG.debug("ZKBLibraryLoader: UncaughtErrorEvent: {0}", *problem);
    }
    finish(problem);
}

void ZKBLibraryLoader::reportProgress(std::int64_t loaded, std::int64_t total) {
    callIfSet(_progressCallback, LibraryProgress{loaded, total, _fileName});
}

std::optional<std::string> ZKBLibraryLoader::open(std::string bytes) {
    try {
        const Package package(_fileName, std::move(bytes));
        LOG.info("ZKBLibraryLoader - Creating scene: {0} {1}", _fileName, _url);
        build(package);
        LOG.debug("ZKBLibraryLoader - Created scene: {0} {1}", _fileName, _url);
        if (!_fromStorage && !_fileName.empty()) {
            LibraryCache(_fileName).store(package.bytes());
        }
        return std::nullopt;
    } catch (const std::exception& error) {
        return describeException(error);
    }
}

void ZKBLibraryLoader::finish(const std::optional<std::string>& problem) {
    if (problem) {
        LOG.error("Could not load the library {0}: {1}", _fileName, *problem);
        fail();
        return;
    }
    _loading = false;
    _class.reset();
    callIfSet(_completeCallback, LoadedLibrary{*this, _fileName});
}

void ZKBLibraryLoader::fail() {
    _loading = false;
    callIfSet(_errorCallback);
}

}  // namespace pellamor
