#pragma once

#include <filesystem>
#include <optional>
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

    /// Writes a copy, which is not trusted until `written` says so. It touches nothing that the frames use, so it may
    /// run away from them.
    static std::optional<std::string> write(const std::filesystem::path& file, std::string_view bytes);
    /// Trusts the copy that `write` wrote, or logs what kept it from writing: the library is then downloaded again
    /// next time.
    void written(const std::optional<std::string>& problem) const;
    void drop() const;

private:
    std::string _fileName;
};

}  // namespace pellamor
