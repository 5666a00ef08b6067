/*
 * Writes and reads zip files entirely in memory, through libzip's buffer sources. Handles own the
 * sources and archives, and the places where libzip takes over or frees an object itself are where
 * a handle has to let go or a further reference is taken. Every checked failure becomes the same
 * exception, without libzip's own reason.
 */
#include "pack/library/Zip.h"

#include "pack/support/Handle.h"

#include <zip.h>

#include <algorithm>
#include <array>

namespace pellamor::pack {

namespace {

using Source = Handle<zip_source_t, zip_source_free>;
using Archive = Handle<zip_t, zip_discard>;

/// 1 January 1980, the first day that a zip file can record.
constexpr zip_uint16_t FIXED_DATE = 1 << 5 | 1;

void check(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("a zip file cannot be read or written");
    }
}

Archive open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr));
    check(archive != nullptr);
    // An open archive owns one reference to its source. The extra one is for the caller's handle,
    // which frees it separately and lets zipEntries() read the buffer after closing. It is taken
    // after the check, as a failed open takes over nothing.
    zip_source_keep(source.get());
    return archive;
}

bool isCompressed(std::string_view bytes) {
    return std::ranges::any_of(std::array{"\x89PNG", "\xff\xd8", "OggS", "PK"},
                               [&](const char* signature) { return bytes.starts_with(signature); });
}

}  // namespace

std::string zipEntries(const Entries& entries) {
    const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr));
    Archive archive = open(buffer, ZIP_TRUNCATE);
    for (const auto& [name, bytes] : entries) {
        // libzip reads these bytes when the archive is closed, so `entries` has to stay unchanged
        // until then.
        Source content(zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0));
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
        check(index >= 0);
        static_cast<void>(content.release());  // the archive's from now on
        zip_set_file_compression(archive.get(), index, isCompressed(bytes) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        // A fixed date keeps the clock out of the result.
        zip_file_set_dostime(archive.get(), index, 0, FIXED_DATE, 0);
    }
    // Closing writes the archive into `buffer` and frees it, so the handle gives it up first and
    // does not discard it again.
    check(zip_close(archive.release()) == 0);

    zip_stat_t status;
    check(zip_source_stat(buffer.get(), &status) == 0 && zip_source_open(buffer.get()) == 0);
    std::string bytes(status.size, '\0');
    check(zip_source_read(buffer.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    return bytes;
}

Entries unzipEntries(std::string_view bytes) {
    const Source buffer(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
    const Archive archive = open(buffer, ZIP_RDONLY);
    Entries entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t status;
        const Handle<zip_file_t, zip_fclose> file(zip_fopen_index(archive.get(), index, 0));
        check(file && zip_stat_index(archive.get(), index, 0, &status) == 0);
        // When a name occurs twice, the later entry replaces the earlier.
        std::string& content = entries[status.name] = std::string(status.size, '\0');
        check(zip_fread(file.get(), content.data(), content.size()) == std::ssize(content));
    }
    return entries;
}

}  // namespace pellamor::pack
