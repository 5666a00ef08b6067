#pragma once

#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace pellamor {

/// A disk of its own at a new folder, which a test fills and empties. Mounting needs the right to; without it the disk
/// is not mounted, and the test is to be skipped.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, const std::string& size) : _folder(std::move(folder)) {
        std::filesystem::create_directories(_folder);
        _isMounted = mount("tmpfs", _folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    /// Lazily, so that it goes even while a server still has its files open.
    ~SmallDisk() {
        if (_isMounted) {
            umount2(_folder.c_str(), MNT_DETACH);
        }
    }

    bool isMounted() const { return _isMounted; }
    const std::filesystem::path& folder() const { return _folder; }

    /// Takes up what is left of it, down to the last kilobyte.
    void fill() const {
        constexpr std::size_t BLOCK_BYTES = 1024;
        std::ofstream filler(_folder / FILLER, std::ios::binary);
        const std::string block(BLOCK_BYTES, 'f');
        while (filler.write(block.data(), block.size())) {
        }
    }

    void empty() const { std::filesystem::remove(_folder / FILLER); }

private:
    static constexpr const char* FILLER = "filler";

    std::filesystem::path _folder;
    bool _isMounted = false;
};

}  // namespace pellamor
