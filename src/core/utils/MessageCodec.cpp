/*
 * Encodes a text as bytes, zlib and then Base64, and decodes by undoing these in reverse. Only
 * characters up to U+00FF survive the round trip, since each code unit keeps just its low byte.
 */
#include "core/utils/MessageCodec.h"

#include <openssl/evp.h>
#include <utf8cpp/utf8.h>
#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace pellamor::Utils {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes lowBytes(std::string_view text) {
    std::string valid;
    // Invalid bytes are replaced first, because `utf8to16` throws on them.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::u16string units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    // Narrowing drops the high byte: U+20AC becomes 0xAC.
    return {units.begin(), units.end()};
}

std::string toBase64(const Bytes& bytes) {
    // Four letters for every three bytes begun, plus the zero that `EVP_EncodeBlock` appends: 5
    // bytes need 9. The returned length leaves that zero out.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

/// Padding comes out as zero bytes, which lie past the end of a zlib stream and do no harm.
Bytes fromBase64(std::string_view text) {
    const Bytes letters(text.begin(), text.end());
    Bytes bytes(letters.size());
    const int length = EVP_DecodeBlock(bytes.data(), letters.data(), static_cast<int>(letters.size()));
    if (length < 0) {
        throw std::runtime_error("The message is not Base64");
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace

std::string encodeMessage(std::string_view text) {
    const Bytes plain = lowBytes(text);
    // zlib takes the buffer's capacity in `size` and puts the length written there.
    uLongf size = compressBound(plain.size());
    Bytes packed(size);
    compress(packed.data(), &size, plain.data(), plain.size());
    packed.resize(size);
    return toBase64(packed);
}

std::string decodeMessage(std::string packed) {
    if (const std::size_t space = packed.find(' '); space != std::string::npos) {
        packed.erase(space, 1);
    }
    const Bytes stream = fromBase64(packed);
    uLongf size = MAX_MESSAGE_BYTES;
    Bytes plain(size);
    if (uncompress(plain.data(), &size, stream.data(), stream.size()) != Z_OK) {
        throw std::runtime_error("The message is too large, or not a zlib stream");
    }
    plain.resize(size);

    std::string text;
    for (const unsigned char byte : plain) {
        // Bytes from 0x80 up become two bytes of UTF-8: 0xE9 comes out as 0xC3 0xA9.
        utf8::append(byte, std::back_inserter(text));
    }
    return text;
}

}  // namespace pellamor::Utils
