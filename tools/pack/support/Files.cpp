/*
 * Reads and writes whole files and computes digests. A write goes to a draft beside its target,
 * which is then renamed over it.
 */
#include "pack/support/Files.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <fstream>

namespace pellamor::pack {

std::optional<std::string> readFile(const Path& path) {
    std::error_code error;
    // Opened at its end, so that the position gives the size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file || !std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

void writeFile(const Path& path, std::string_view bytes) {
    if (readFile(path) == bytes) {
        return;
    }
    static std::atomic<int> drafts = 0;
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // Process id and counter keep the drafts of concurrent writers apart.
    const Path draft = fmt::format("{}.{}.{}.tmp", path.string(), getpid(), drafts++);
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closed before the check, because buffered bytes may fail only when flushed.
    file.close();
    if (!file) {
        std::filesystem::remove(draft);
        throw std::runtime_error("cannot write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

std::string digest(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> sum{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), sum.data());
    // Half of the SHA-256 sum is kept: 16 bytes, written as 32 digits.
    return fmt::format("{:02x}", fmt::join(sum.begin(), sum.begin() + sum.size() / 2, ""));
}

}  // namespace pellamor::pack
