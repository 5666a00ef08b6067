/*
 * Reads files whole and replaces them whole. `writeFile` fills a draft with a random ending beside
 * the target and renames it over the target as its last step, so a reader of the target sees no
 * half-written content. A draft whose writer was killed stays behind, and `removeDrafts` finds it
 * by the shape of its name.
 */
#include "platform/storage/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace pellamor {

namespace fs = std::filesystem;

namespace {

// `write` may take fewer bytes than offered, so the rest is offered again, as it is after a signal
// interrupts the call. On false, `errno` still holds the cause.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

/// The end of a draft's name, which `mkstemp` fills in.
constexpr std::string_view DRAFT_ENDING = ".XXXXXX";

}  // namespace

std::optional<std::string> readFile(const fs::path& file, std::size_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > maxBytes) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // The size was taken before the file was opened: one that has shrunk since fails here, and one
    // that has grown is cut off at the old size.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

void readFileLater(const Owner& owner, fs::path file, std::function<void(std::optional<std::string>)> onDone,
                   std::function<void(std::int64_t, std::int64_t)> onProgress) {
    owner.post([alive = owner.lifeline(), file = std::move(file), onDone = std::move(onDone),
                onProgress = std::move(onProgress)] {
        auto bytes = readFile(file);
        if (bytes) {
            runLogged("a progress handler", [&] { callIfSet(onProgress, std::ssize(*bytes), std::ssize(*bytes)); });
        }
        // Tested after the progress handler, since that may have ended the owner.
        if (alive.isAlive()) {
            onDone(std::move(bytes));
        }
    });
}

void writeFile(const fs::path& file, std::string_view bytes, FileAccess access, Durability durability) {
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path());
    }
    // The draft lies in the target's own folder because `rename` cannot cross file systems.
    std::string draft = file.string() + std::string(DRAFT_ENDING);
    const int descriptor = ::mkstemp(draft.data());  // starts out owner-only
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot write " + file.string());
    }
    constexpr mode_t READABLE_BY_ALL = 0644;
    // The order matters: the mode is set and the bytes are synced before `rename` makes them
    // visible under the real name. The chain stops at the first failure, which leaves the old file
    // in place.
    const bool written = writeAll(descriptor, bytes) &&
                         (access == FileAccess::OwnerOnly || ::fchmod(descriptor, READABLE_BY_ALL) == 0) &&
                         (durability == Durability::AppEnd || ::fsync(descriptor) == 0) &&
                         ::rename(draft.c_str(), file.c_str()) == 0;
    // Saved at once, as `close` and `unlink` may overwrite `errno`.
    const int cause = errno;
    ::close(descriptor);
    if (!written) {
        ::unlink(draft.c_str());
        throw std::system_error(cause, std::generic_category(), "Cannot write " + file.string());
    }
}

// Not to be run while a `writeFile` of the same file is under way: its draft would match too, and
// its `rename` would then fail.
void removeDrafts(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".";
    const auto isDraft = [&](const std::string& name) {
        // The prefix and the ending both count the dot, hence the -1. For `save.json` the prefix
        // has 10 characters, so a draft such as `save.json.aB3xY9` has 10 + 7 - 1 = 16.
        return name.size() == prefix.size() + DRAFT_ENDING.size() - 1 && name.starts_with(prefix) &&
               std::all_of(name.begin() + std::ssize(prefix), name.end(),
                           [](unsigned char letter) { return std::isalnum(letter) != 0; });
    };
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (isDraft(entry->path().filename().string()) && entry->is_regular_file(ignored)) {
            fs::remove(entry->path(), ignored);
        }
    }
}

}  // namespace pellamor
