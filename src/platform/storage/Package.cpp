/*
 * Opens a zip archive held in memory and unpacks single entries on request. The constructor opens
 * it and then checks the sizes that all entries claim, so `read` can reserve an entry's claimed
 * size without a check of its own. libzip's state and the bytes it reads from live together in
 * `Archive`.
 */
#include "platform/storage/Package.h"

#include "platform/AssetError.h"

#include <fmt/core.h>
#include <zip.h>

namespace pellamor {

// libzip reads straight from `bytes` without a copy, so they must neither move nor change once
// `open` has run. Living on the heap keeps them in place when a `Package` is moved, and `zip`,
// declared last, is destroyed before them.
struct Package::Archive {
    std::string name;
    std::string bytes;
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip{nullptr, zip_discard};

    void open() {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        zip.reset(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr);
        // Copied before `zip_error_fini`, which may free the text.
        const std::string problem = zip_error_strerror(&error);
        zip_error_fini(&error);
        if (!zip) {
            // A successful open takes over the source; after a failed one it is still ours to
            // free.
            zip_source_free(source);
            throw AssetError(name, "the package does not open: " + problem);
        }
    }

    void checkSizes() const {
        std::size_t total = 0;
        for (zip_int64_t index = zip_get_num_entries(zip.get(), 0) - 1; index >= 0; --index) {
            zip_stat_t entry;
            if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(index), 0, &entry) != 0) {
                throw AssetError(name, "the package's list of entries is broken");
            }
            // The entry's own limit is tested first, so the sum cannot overflow. Five entries of
            // 60 MiB each pass that test, but the fifth brings the total to 300 MiB and throws.
            if (entry.size > MAX_ENTRY_BYTES || (total += entry.size) > MAX_TOTAL_BYTES) {
                throw AssetError(entry.name, "too large for a package, in " + name);
            }
        }
    }
};

Package::Package(std::string name, std::string bytes)
    : _archive(std::make_unique<Archive>(Archive{std::move(name), std::move(bytes)})) {
    if (_archive->bytes.empty()) {
        throw AssetError(_archive->name, "the package is empty");
    }
    _archive->open();
    _archive->checkSizes();
}

// Defaulted here because `unique_ptr` needs the complete `Archive` to delete it. A moved-from
// package has no archive left, so it may only be destroyed or assigned to.
Package::Package(Package&&) noexcept = default;
Package& Package::operator=(Package&&) noexcept = default;
Package::~Package() = default;

const std::string& Package::name() const {
    return _archive->name;
}

const std::string& Package::bytes() const {
    return _archive->bytes;
}

bool Package::has(std::string_view asset) const {
    // The name must match exactly, including case and any folder in front.
    return zip_name_locate(_archive->zip.get(), std::string(asset).c_str(), 0) >= 0;
}

std::string Package::read(std::string_view asset) const {
    zip_t* zip = _archive->zip.get();
    zip_stat_t entry;
    if (zip_stat(zip, std::string(asset).c_str(), 0, &entry) != 0) {
        throw AssetError(asset, "missing from " + name());
    }
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, entry.index, 0), zip_fclose);
    std::string content(entry.size, '\0');
    // Reading on to the end is what checks the checksum, and it finds an entry that is longer than it claims.
    char beyond = 0;
    if (!file || zip_fread(file.get(), content.data(), content.size()) != std::ssize(content) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw AssetError(asset, "damaged in " + name());
    }
    return content;
}

}  // namespace pellamor
