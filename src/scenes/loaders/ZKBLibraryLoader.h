#pragma once

#include "scenes/loaders/LibraryLoader.h"

#include <filesystem>

namespace pellamor {

struct HttpResponse;
class Package;

/// A library in a package file, read from the device's cache or else downloaded and cached.
///
///     _library = make<ZKBLibraryLoader>("mobile_gifts.zkb");
///     _library->setCompleteCallback(guard(&GameLoader::showGifts));
///     _library->setErrorCallback(guard(&GameLoader::showLoadError));
///     _library->load();
class ZKBLibraryLoader : public LibraryLoader {
public:
    /// What the names of cached copies begin with.
    static constexpr std::string_view APPNAME = "pellamor_";

    ZKBLibraryLoader() = default;
    explicit ZKBLibraryLoader(std::string fileName);

    const std::string& fileName() const { return _fileName; }
    /// The address of a current cached copy, else that of the download; empty for a name that is not a plain file name.
    std::string urlTo(const std::string& fileName);
    bool isFromStorage() const { return _fromStorage; }

    /// A package in memory, opened when there is no location.
    void setZKBClass(std::string packageBytes) { _class = std::move(packageBytes); }

    /// Ends, between frames, in one call of either the complete or the error callback; in none once we are disposed.
    /// A library that is loading or built ignores it, and one that has failed tries again.
    void load() override;

private:
    /// A package as it is read away from the frames: opened, with its pictures decoded, or what was wrong with it.
    struct Read {
        std::shared_ptr<Package> package;
        DecodedPictures pictures;
        std::optional<std::string> problem;
        /// Whether it was written to the cache, and what kept it from that.
        bool isWritten = false;
        std::optional<std::string> writeProblem;
    };
    using Opened = std::function<void(const std::optional<std::string>& problem)>;

    /// A download is written to the cache here too, to be trusted once it has been built.
    static Read readPackage(const std::string& fileName, std::string bytes,
                            const std::optional<std::filesystem::path>& cacheFile = std::nullopt);

    void readCache();
    void download();
    void onCacheRead(std::optional<std::int64_t> size, Read read);
    void onDownloaded(const HttpResponse& response, Read read);
    void reportProgress(std::int64_t loaded, std::int64_t total);
    /// Reads the package away from the frames, and then opens it.
    void openLater(std::string bytes, Opened then);
    /// Builds the library, and caches a package that has proved sound. Answers what was wrong with it, if anything.
    std::optional<std::string> open(Read read);
    void finish(const std::optional<std::string>& problem);
    void fail();

    std::string _fileName;
    std::optional<std::string> _class;
    bool _fromStorage = false;
    bool _loading = false;
};

}  // namespace pellamor
