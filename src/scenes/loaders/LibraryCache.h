#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace pellamor {

class Package;

/// The copy of one library on the device. It is trusted while the bag says that this version of the app stored it.
class LibraryCache {
public:
    /// Whether the name can stand in a path and an address without leading anywhere else.
    static bool isPlainFileName(std::string_view name);

    explicit LibraryCache(std::string fileName) : _fileName(std::move(fileName)) {}

    std::filesystem::path file() const;
    bool isCurrent() const;

    /// Writes the package away from the frames, and trusts it from a later step on. A failure is only logged: the
    /// library is downloaded again next time.
    void store(std::shared_ptr<const Package> package) const;
    void drop() const;

private:
    std::string _fileName;
};

}  // namespace pellamor
