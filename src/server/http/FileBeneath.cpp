/*
 * Opens a regular file beneath a folder while refusing links below it, and reads it from the
 * descriptor that was checked. The constructor vets the relative path, opens the folder, and then
 * has the kernel resolve the rest in one call or walks it name by name. Whether the one call works
 * is remembered for the whole process, so later files go straight to the walk once it has failed.
 * Failure to open is not an error here: the object just stays empty.
 */
#include "server/http/FileBeneath.h"

#include "server/utils/Text.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pellamor::server {
namespace {

constexpr int FILE_FLAGS = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;  // a pipe would block the open
constexpr int FOLDER_FLAGS = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_DIRECTORY;

/// Cleared once the kernel turns out not to have the call, or a sandbox forbids it.
std::atomic<bool> kernelWalks = true;

/// Closes what it holds when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0) {
            ::close(_descriptor);
        }
    }

    int get() const { return _descriptor; }
    int release() { return std::exchange(_descriptor, -1); }
    // The new descriptor is stored first and the previous one closed as `old` goes, so a caller
    // may open the new one relative to the old.
    void reset(int descriptor) { Descriptor old(std::exchange(_descriptor, descriptor)); }

private:
    int _descriptor;
};

/// -1 when the kernel refuses; ENOSYS and EPERM stay in errno for the caller to tell apart.
int openInOneCall(int folder, const std::string& relative) {
    // Zeroed, as the kernel rejects a mode other than 0 when no file is being created.
    open_how how{};
    how.flags = FILE_FLAGS;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    return static_cast<int>(::syscall(SYS_openat2, folder, relative.c_str(), &how, sizeof how));
}

int openStepByStep(int folder, const std::vector<std::string_view>& names) {
    // A duplicate, since the walk closes each folder it leaves and the caller still owns the
    // original.
    Descriptor current(::dup(folder));
    // Stops before the last name, which is opened as a file: for "web/a.zkb" one folder is
    // entered. A failed step leaves -1 and ends the walk.
    for (std::size_t i = 0; i + 1 < names.size() && current.get() >= 0; ++i) {
        current.reset(::openat(current.get(), std::string(names[i]).c_str(), FOLDER_FLAGS));
    }
    return current.get() < 0 ? -1 : ::openat(current.get(), std::string(names.back()).c_str(), FILE_FLAGS);
}

}  // namespace

FileBeneath::FileBeneath(const std::filesystem::path& folder, std::string_view relative, Walk walk) {
    const std::vector<std::string_view> names = split(relative, '/');
    const bool isPlain =
        !names.empty() && !relative.starts_with('/') &&
        std::ranges::none_of(names, [](std::string_view name) { return name.empty() || name == "." || name == ".."; });
    if (!isPlain) {
        return;
    }
    const Descriptor root(::open(folder.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECTORY));
    if (root.get() < 0) {
        return;
    }
    Descriptor file(-1);
    if (walk == Walk::Kernel && kernelWalks) {
        file.reset(openInOneCall(root.get(), std::string(relative)));
        // Other errors, such as a missing file or a link on the way, are the final answer. These
        // two mean that the call itself is not to be had, and the walk below then serves this same
        // file. `file` held -1 before, so reset closed nothing that could have changed errno.
        if (file.get() < 0 && (errno == ENOSYS || errno == EPERM)) {
            kernelWalks = false;
        }
    }
    if (walk == Walk::StepByStep || !kernelWalks) {
        file.reset(openStepByStep(root.get(), names));
    }
    struct stat status {};
    // Asked of the open descriptor, not of the path. Opening a folder or a pipe for reading
    // succeeds too, so the type has to be checked here.
    if (file.get() >= 0 && ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode)) {
        // Released so that the local owner does not close what the object now keeps.
        _descriptor = file.release();
    }
}

FileBeneath::~FileBeneath() {
    if (_descriptor >= 0) {
        ::close(_descriptor);
    }
}

std::string FileBeneath::read() const {
    struct stat status {};
    std::string bytes;
    if (::fstat(_descriptor, &status) == 0) {
        // The size only spares reallocations; the loop goes on until the end of the file, even if
        // it has grown or shrunk since.
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    }
    char chunk[1 << 16];
    for (off_t offset = 0;;) {
        // Reads at an explicit offset and leaves the descriptor's own position alone, so each call
        // starts from the first byte.
        const ssize_t got = ::pread(_descriptor, chunk, sizeof chunk, offset);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error("A file of the content cannot be read.");
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
        offset += got;
    }
}

}  // namespace pellamor::server
