/*
 * Stores a library as a file in the cache folder and notes the app version for it in the bag under
 * the file name. A copy counts only while both agree, so a new app version makes old copies stale.
 * `write()` comes first and its result goes to `written()`, which records the version.
 */
#include "scenes/loaders/LibraryCache.h"

#include "core/AppState.h"
#include "core/bag/Bag.h"
#include "platform/log/Logger.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "scenes/loaders/ZKBLibraryLoader.h"

namespace pellamor {

namespace {

constexpr Logger LOG{"LibraryCache"};

}  // namespace

bool LibraryCache::isPlainFileName(std::string_view name) {
    const auto isRefused = [](unsigned char letter) { return letter == '/' || letter == '\\' || std::iscntrl(letter); };
    // "a..b" passes, while "../a" is refused for its slash.
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isRefused);
}

std::filesystem::path LibraryCache::file() const {
    return Folders::instance().cache / (std::string(ZKBLibraryLoader::APPNAME) + _fileName);
}

bool LibraryCache::isCurrent() const {
    std::error_code ignored;
    // A failed existence check counts as no file instead of throwing.
    return std::filesystem::exists(file(), ignored) && getBag(_fileName) == getAppVersion();
}

std::optional<std::string> LibraryCache::write(const std::filesystem::path& file, std::string_view bytes) {
    try {
        writeFile(file, bytes);
    } catch (const std::system_error& error) {
        return error.what();
    }
    return std::nullopt;
}

void LibraryCache::written(const std::optional<std::string>& problem) const {
    if (problem) {
        LOG.warn("Could not cache {0}: {1}", _fileName, *problem);
        return;
    }
    LOG.info("File is saved with success on storage directory: {0}", _fileName);
    setBag(_fileName, getAppVersion(), true);
}

void LibraryCache::drop() const {
    // The version goes first, so a file that cannot be removed is no longer current.
    setBag(_fileName, std::nullopt, true);
    std::error_code ignored;
    std::filesystem::remove(file(), ignored);
}

}  // namespace pellamor
