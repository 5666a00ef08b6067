#pragma once

#include "server/http/Messages.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace pellamor::server {

class FileBeneath;

/// Serves libraries and pictures from the content folders.
class AssetHost {
public:
    /// Later folders hide earlier ones.
    explicit AssetHost(std::vector<std::filesystem::path> folders);

    Response serve(std::string_view path) const;

    bool hasLibrary(const std::string& name) const;

private:
    using Places = std::vector<std::string_view>;

    std::unique_ptr<FileBeneath> find(const Places& subfolders, std::string_view file) const;

    std::vector<std::filesystem::path> _folders;
};

}  // namespace pellamor::server
