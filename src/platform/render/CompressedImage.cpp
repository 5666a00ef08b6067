/*
 * Checks a KTX file and cuts it into the ETC2 blocks of its mipmap levels, without decoding or
 * copying them. Once the signature matches, a reader takes header, metadata and levels off the
 * front in the order the file stores them, so its calls cannot be reordered. The resulting views
 * point into the caller's bytes, which have to outlive them.
 */
#include "platform/render/CompressedImage.h"

#include "platform/AssetError.h"
#include "platform/render/Bitmap.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace pellamor {

namespace {

constexpr std::string_view SIGNATURE = "\xabKTX 11\xbb\r\n\x1a\n";
constexpr std::uint32_t SAME_BYTE_ORDER = 0x04030201;
constexpr std::uint32_t ETC2_RGB = 0x9274;
constexpr std::uint32_t ETC2_RGB_CUT_OUT = 0x9276;
constexpr std::uint32_t ETC2_RGBA = 0x9278;

// Copied straight from the file, so these 32-bit fields have to keep their order and leave no
// padding.
struct Header {
    std::uint32_t byteOrder, type, typeSize, format, internalFormat, baseFormat;
    std::uint32_t width, height, depth, arrayElements, faces, levels, metadataBytes;
};

/// Takes bytes off the front of a file, and refuses to go past its end.
class Reader {
public:
    Reader(std::string_view asset, std::string_view bytes) : _asset(asset), _rest(bytes) {}

    std::string_view take(std::size_t count) {
        if (count > _rest.size()) {
            throw AssetError(_asset, "the compressed texture is cut short");
        }
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T read() {
        // Copied rather than cast, since the bytes may lie at any alignment.
        T value;
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }

private:
    std::string_view _asset;
    std::string_view _rest;
};

}  // namespace

CompressedImage CompressedImage::parse(std::string_view asset, std::string_view bytes) {
    if (!bytes.starts_with(SIGNATURE)) {
        throw AssetError(asset, "not a KTX file");
    }
    Reader reader(asset, bytes.substr(SIGNATURE.size()));
    const auto header = reader.read<Header>();
    const std::uint32_t format = header.internalFormat;
    const bool isEtc2 = format == ETC2_RGB || format == ETC2_RGB_CUT_OUT || format == ETC2_RGBA;
    // A file of the opposite byte order reads as 0x01020304 and is refused, not swapped.
    if (header.byteOrder != SAME_BYTE_ORDER || !isEtc2 || header.depth != 0 || header.arrayElements != 0 ||
        header.faces != 1) {
        throw AssetError(asset, "not a flat ETC2 texture");
    }
    const std::uint32_t longSide = std::max(header.width, header.height);
    // Halving the long side down to 1 bounds the levels: 256 has a bit width of 9, so 9 at most.
    if (std::min(header.width, header.height) == 0 || longSide > Bitmap::MAX_SIDE ||
        header.levels > static_cast<std::uint32_t>(std::bit_width(longSide))) {
        throw AssetError(asset, "the compressed texture has an impossible size");
    }
    reader.take(header.metadataBytes);

    CompressedImage image{format, format == ETC2_RGB, {}};
    const int bytesPerBlock = format == ETC2_RGBA ? 16 : 8;
    // A count of zero still reads the full size.
    for (std::uint32_t level = 0; level < std::max(header.levels, 1u); ++level) {
        const int width = std::max(static_cast<int>(header.width >> level), 1);
        const int height = std::max(static_cast<int>(header.height >> level), 1);
        // Blocks cover 4 by 4 pixels and partial ones count whole: 10 by 6 pixels at 8 bytes a
        // block take 3 * 2 * 8 = 48.
        const auto length = static_cast<std::uint32_t>((width + 3) / 4 * ((height + 3) / 4) * bytesPerBlock);
        if (reader.read<std::uint32_t>() != length) {
            throw AssetError(asset, "the compressed texture's data does not match its size");
        }
        image.levels.push_back({width, height, reader.take(length)});
    }
    return image;
}

}  // namespace pellamor
