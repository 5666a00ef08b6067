/*
 * Turns a request path of the form root/name into the bytes of a file from one of the content
 * folders. The root is looked up in a fixed table that says which subfolders to try, the name is
 * checked, and the search then hands back a file that is already open, so it is not looked up a
 * second time for reading. Each failure is thrown as a Refusal with its own status.
 */
#include "server/http/AssetHost.h"

#include "server/ServerOptions.h"
#include "server/http/FileBeneath.h"
#include "server/utils/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace pellamor::server {
namespace {

/// For each root of the host, the subfolders of the content that it looks in.
const std::map<std::string_view, std::vector<std::string_view>> ROOTS = {
    {"zkbv" PELLAMOR_VERSION, {""}},
    {"strippedzkbv" PELLAMOR_VERSION, {""}},
    {"webzkbv" PELLAMOR_VERSION, {"web", ""}},
    {"shareicons", {"shareicons"}},
};

// The path is split at its first slash only, so a name may still hold others; refusing them keeps
// it to a single file. The leading dot rules out "." and ".." along with hidden files.
bool isPlainFileName(std::string_view name) {
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.empty() && !name.starts_with('.') && std::ranges::none_of(name, isForbidden);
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
    return {.body = file->read(), .contentType = name.ends_with(".png") ? "image/png" : "application/octet-stream"};
}

bool AssetHost::hasLibrary(const std::string& name) const {
    // Looks only at the top of each content folder, not in subfolders such as "web".
    return find({""}, name + ".zkb") != nullptr;
}

std::unique_ptr<FileBeneath> AssetHost::find(const Places& subfolders, std::string_view file) const {
    // Backwards, so that the last folder wins. Folders count before subfolders: for the web root,
    // a file at the top of a later folder hides one in "web" of an earlier folder.
    for (auto folder = _folders.rbegin(); folder != _folders.rend(); ++folder) {
        for (const std::string_view subfolder : subfolders) {
            // Opened as it is checked, so that nothing swapped in between leads outside the folder.
            auto opened = std::make_unique<FileBeneath>(
                *folder, subfolder.empty() ? std::string(file) : fmt::format("{}/{}", subfolder, file));
            if (*opened) {
                return opened;
            }
        }
    }
    return nullptr;
}

}  // namespace pellamor::server
