/*
 * Works out the run's three folders, from the environment or below a given root, and shares them
 * through the current `Runtime`. `use` has to come before `instance`, which throws until then.
 */
#include "platform/storage/Folders.h"

#include "platform/Runtime.h"

#include <cstdlib>
#include <stdexcept>

namespace pellamor {

namespace fs = std::filesystem;

namespace {

fs::path xdgFolder(const char* variable, const char* belowHome) {
    const char* chosen = std::getenv(variable);
    const char* home = std::getenv("HOME");
    // A relative value counts as unset. With `XDG_CACHE_HOME=cache` and `HOME=/home/me` the result
    // is `/home/me/.cache/pellamor`.
    const fs::path base = chosen && chosen[0] == '/' ? fs::path(chosen) : fs::path(home ? home : ".") / belowHome;
    return base / "pellamor";
}

}  // namespace

Folders Folders::standard() {
    return {xdgFolder("XDG_STATE_HOME", ".local/state"), xdgFolder("XDG_CACHE_HOME", ".cache"),
            xdgFolder("XDG_DATA_HOME", ".local/share")};
}

Folders Folders::under(const fs::path& root) {
    return {root / "documents", root / "cache", root / "storage"};
}

void Folders::use(Folders folders) {
    for (const fs::path& folder : {folders.documents, folders.cache, folders.storage}) {
        fs::create_directories(folder);
    }
    // Done before the folders are provided, so nobody gets them from `instance` while storage is
    // still open to others.
    fs::permissions(folders.storage, fs::perms::owner_all);
    Runtime::current().provide(std::make_shared<Folders>(std::move(folders)));
}

const Folders& Folders::instance() {
    const Folders* folders = Runtime::current().find<Folders>();
    if (!folders) {
        throw std::logic_error("No folders were chosen for this run");
    }
    return *folders;
}

}  // namespace pellamor
