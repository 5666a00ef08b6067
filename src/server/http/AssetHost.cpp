#include "server/http/AssetHost.h"

#include "server/ServerOptions.h"
#include "server/utils/Text.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <ranges>
#include <sstream>

namespace pellamor::server {
namespace {

/// For each root of the host, the subfolders of the content that it looks in.
const std::map<std::string_view, std::vector<std::string_view>> ROOTS = {
    {"zkbv" PELLAMOR_VERSION, {""}},
    {"strippedzkbv" PELLAMOR_VERSION, {""}},
    {"webzkbv" PELLAMOR_VERSION, {"web", ""}},
    {"shareicons", {"shareicons"}},
};

bool isPlainFileName(std::string_view name) {
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.empty() && !name.starts_with('.') && std::ranges::none_of(name, isForbidden);
}

/// Where the file really is, if it is a regular file inside the folder: a link in a content folder may point anywhere.
std::optional<std::filesystem::path> fileInside(const std::filesystem::path& folder,
                                                const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path file = std::filesystem::canonical(path, error);
    if (error || !std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    const std::filesystem::path root = std::filesystem::canonical(folder, error);
    if (error || std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first != root.end()) {
        return std::nullopt;
    }
    return file;
}

std::string readFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Cannot read " + path.string());
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace

std::filesystem::path defaultContentFolder() {
    return PELLAMOR_CONTENT_DIR;
}

AssetHost::AssetHost(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

Response AssetHost::serve(std::string_view path) const {
    const auto [rootName, name] = splitOnce(path, '/');
    const auto root = ROOTS.find(rootName);
    if (root == ROOTS.end()) {
        throw Refusal(Status::NotFound, "No such folder.");
    }
    if (!isPlainFileName(name)) {
        throw Refusal(Status::BadRequest, "Not a file name.");
    }
    const auto file = find(root->second, name);
    if (!file) {
        throw Refusal(Status::NotFound, "No such file.");
    }
    return {.body = readFile(*file), .contentType = name.ends_with(".png") ? "image/png" : "application/octet-stream"};
}

bool AssetHost::hasLibrary(const std::string& name) const {
    return find({""}, name + ".zkb").has_value();
}

std::optional<std::filesystem::path> AssetHost::find(const Places& subfolders, std::string_view file) const {
    for (auto folder = _folders.rbegin(); folder != _folders.rend(); ++folder) {
        for (const std::string_view subfolder : subfolders) {
            if (auto path = fileInside(*folder, *folder / subfolder / file)) {
                return path;
            }
        }
    }
    return std::nullopt;
}

}  // namespace pellamor::server
