#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pellamor {

/// A zip file of named assets, read from memory by name and never extracted.
/// Whatever is wrong with it or with an entry is thrown as an `AssetError`.
class Package {
public:
    static constexpr std::size_t MAX_ENTRY_BYTES = 64 << 20;
    /// The most that all entries together may unpack to.
    static constexpr std::size_t MAX_TOTAL_BYTES = 256 << 20;

    Package(std::string name, std::string bytes);
    Package(Package&&) noexcept;
    Package& operator=(Package&&) noexcept;
    ~Package();

    const std::string& name() const;
    /// The file as it came.
    const std::string& bytes() const;

    bool has(std::string_view asset) const;
    std::string read(std::string_view asset) const;

private:
    struct Archive;
    std::unique_ptr<Archive> _archive;
};

}  // namespace pellamor
