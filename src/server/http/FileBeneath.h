#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pellamor::server {

/// A regular file opened beneath a folder without following any link on the way, so that a link swapped in for one
/// of its subfolders meanwhile leads nowhere: what is checked is what was opened.
class FileBeneath {
public:
    enum class Walk {
        Kernel,      ///< in one call, where the kernel offers it, else step by step
        StepByStep,  ///< a folder at a time, refusing a link at each
    };

    /// Opens `relative`, plain names joined by '/', beneath `folder`. Nothing is open when there is no regular file
    /// there, or a link, "." or ".." lies on the way; the folder's own path may hold links.
    FileBeneath(const std::filesystem::path& folder, std::string_view relative, Walk walk = Walk::Kernel);
    FileBeneath(const FileBeneath&) = delete;
    FileBeneath& operator=(const FileBeneath&) = delete;
    ~FileBeneath();

    explicit operator bool() const { return _descriptor >= 0; }

    /// All of it. Throws when it cannot be read.
    std::string read() const;

private:
    int _descriptor = -1;
};

}  // namespace pellamor::server
