/*
 * Makes secrets of 32 bytes, random or seeded, and SHA-256 hashes, all written as 64 lowercase hex
 * digits.
 */
#include "server/utils/Secrets.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace pellamor::server {
namespace {

using Bytes = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string toHex(const Bytes& bytes) {
    // The padding keeps the length fixed: a byte of 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string newSecret() {
    Bytes bytes{};
    // Throwing here keeps the zeroed array from being returned as a secret.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("The secure random source failed.");
    }
    return toHex(bytes);
}

std::string newSecret(std::mt19937_64& seeded) {
    Bytes bytes{};
    // Each byte takes the low 8 bits of one draw, so a secret uses 32 draws; changing that number
    // would change every later secret of a seed.
    std::ranges::generate(bytes, [&] { return static_cast<unsigned char>(seeded()); });
    return toHex(bytes);
}

std::string hashSecret(std::string_view secret) {
    Bytes digest{};
    if (SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data()) == nullptr) {
        throw std::runtime_error("Hashing failed.");
    }
    return toHex(digest);
}

}  // namespace pellamor::server
