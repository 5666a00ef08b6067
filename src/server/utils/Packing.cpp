/*
 * Compresses text into Base64 messages and reverses that, bounding the unpacked size. A failure to
 * pack is a plain runtime error, while a bad incoming message is a Refusal.
 */
#include "server/utils/Packing.h"

#include "server/utils/Refusal.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <vector>

namespace pellamor::server {
namespace {

constexpr uLongf MAX_UNPACKED_BYTES = 1 << 20;

using Bytes = std::vector<unsigned char>;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string packMessage(std::string_view text) {
    uLongf size = compressBound(text.size());
    Bytes compressed(size);
    if (compress(compressed.data(), &size, bytesOf(text), text.size()) != Z_OK) {
        throw std::runtime_error("Compression failed.");
    }
    // Every 3 bytes begun take 4 characters, plus the NUL that EVP_EncodeBlock writes: 10 bytes
    // need 16 + 1. The returned length leaves the NUL out.
    Bytes encoded((size + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(encoded.data(), compressed.data(), static_cast<int>(size));
    return {encoded.begin(), encoded.begin() + length};
}

std::string unpackMessage(std::string_view packed) {
    Bytes compressed(packed.size());
    const int length = EVP_DecodeBlock(compressed.data(), bytesOf(packed), static_cast<int>(packed.size()));

    uLongf size = MAX_UNPACKED_BYTES;
    Bytes text(size);
    // The length is tested before the cast, which would turn the error value -1 into a huge size.
    // Decoding counts padding as zero bytes, but uncompress stops where the zlib stream ends.
    if (length <= 0 || uncompress(text.data(), &size, compressed.data(), static_cast<uLong>(length)) != Z_OK) {
        throw Refusal(Status::BadRequest, "The message cannot be unpacked.");
    }
    return {text.data(), text.data() + size};
}

}  // namespace pellamor::server
