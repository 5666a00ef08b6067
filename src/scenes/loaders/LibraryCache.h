#pragma once

#include <filesystem>
#include <string>

namespace pellamor {

/// The copy of one library on the device. It is trusted while the bag says that this version of the app stored it.
class LibraryCache {
public:
    /// Whether the name can stand in a path and an address without leading anywhere else.
    static bool isPlainFileName(std::string_view name);

    explicit LibraryCache(std::string fileName) : _fileName(std::move(fileName)) {}

    std::filesystem::path file() const;
    bool isCurrent() const;

    /// A failure is only logged: the library is downloaded again next time.
    void store(std::string_view bytes) const;
    void drop() const;

private:
    std::string _fileName;
};

}  // namespace pellamor
