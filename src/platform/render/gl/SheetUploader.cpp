#include "platform/render/gl/SheetUploader.h"

#include <GLES3/gl3.h>
// After the core header, which it extends.
#include <GLES2/gl2ext.h>

namespace pellamor::gl {

namespace {

void uploadCompressed(const TextureSheet& sheet, SheetUploader::Copy& copy) {
    const CompressedImage image = sheet.compressed();
    const int levels = sheet.wantsMipmaps() ? static_cast<int>(image.levels.size()) : 1;
    for (int index = 0; index < levels; ++index) {
        const auto& [width, height, blocks] = image.levels[index];
        glCompressedTexImage2D(GL_TEXTURE_2D, index, image.format, width, height, 0,
                               static_cast<GLsizei>(blocks.size()), blocks.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    copy.opaque = image.opaque;
    copy.hasMipmaps = levels > 1;
}

void uploadPart(const Bitmap& bitmap, const Rect& part) {
    const auto x = static_cast<int>(part.x);
    const auto y = static_cast<int>(part.y);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, static_cast<int>(part.width), static_cast<int>(part.height), GL_RGBA,
                    GL_UNSIGNED_BYTE, &bitmap.pixels[(static_cast<std::size_t>(y) * bitmap.width + x) * 4]);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

/// Rows at a time, through a small buffer.
constexpr int ROWS_A_PASS = 64;

/// The software renderer reads and writes blue, green, red and alpha in that order far faster than the order of a
/// bitmap, and so sheets are kept that way on the GPU.
void uploadSwapped(const Bitmap& bitmap, const Rect& part, std::vector<std::uint8_t>& scratch) {
    const auto left = static_cast<std::size_t>(part.x);
    const auto top = static_cast<int>(part.y);
    const auto width = static_cast<std::size_t>(part.width);
    const auto height = static_cast<int>(part.height);
    for (int first = 0; first < height; first += ROWS_A_PASS) {
        const int rows = std::min(ROWS_A_PASS, height - first);
        scratch.resize(width * 4 * rows);
        auto into = scratch.begin();
        for (int row = first; row < first + rows; ++row) {
            const auto from =
                bitmap.pixels.begin() +
                static_cast<std::ptrdiff_t>((static_cast<std::size_t>(top + row) * bitmap.width + left) * 4);
            for (std::size_t pixel = 0; pixel < width * 4; pixel += 4) {
                *into++ = from[pixel + 2];
                *into++ = from[pixel + 1];
                *into++ = from[pixel];
                *into++ = from[pixel + 3];
            }
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<int>(left), top + first, static_cast<int>(width), rows,
                        GL_BGRA_EXT, GL_UNSIGNED_BYTE, scratch.data());
    }
}

void uploadPixels(TextureSheet& sheet, SheetUploader::Copy& copy, std::vector<std::uint8_t>& scratch) {
    const Bitmap& bitmap = sheet.pixels();
    if (sheet.wantsMipmaps()) {
        // The driver makes no mipmaps of the other order.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, bitmap.width, bitmap.height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                     nullptr);
        uploadSwapped(bitmap, {0, 0, static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}, scratch);
    }
    copy.opaque = bitmap.isOpaque();
    copy.hasMipmaps = sheet.wantsMipmaps();
    sheet.dropPixels();
}

}  // namespace

SheetUploader::Copy::~Copy() {
    // Not deleted here: the context may be gone, and the frame being put together may still name the texture.
    ledger->abandoned.push_back(texture);
}

const SheetUploader::Copy& SheetUploader::refresh(TextureSheet& sheet) {
    const Rect changes = sheet.takeChanges();
    auto* copy = static_cast<Copy*>(sheet.attachment());
    if (copy && copy->ledger == _ledger) {
        glBindTexture(GL_TEXTURE_2D, copy->texture);
        if (sheet.wantsMipmaps()) {
            uploadPart(sheet.pixels(), changes);
        } else {
            uploadSwapped(sheet.pixels(), changes, _scratch);
        }
        copy->opaque = false;
    } else {
        auto made = std::make_unique<Copy>();
        copy = made.get();
        copy->ledger = _ledger;
        copy->texel = {1.0F / static_cast<float>(sheet.width()), 1.0F / static_cast<float>(sheet.height())};
        glGenTextures(1, &copy->texture);
        ++_ledger->alive;
        glBindTexture(GL_TEXTURE_2D, copy->texture);
        if (sheet.origin() == TextureSheet::Origin::CompressedFile) {
            uploadCompressed(sheet, *copy);
        } else {
            uploadPixels(sheet, *copy, _scratch);
        }
        sheet.attach(std::move(made));
    }
    _changed.push_back(copy->texture);
    if (copy->hasMipmaps && sheet.origin() != TextureSheet::Origin::CompressedFile) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return *copy;
}

void SheetUploader::deleteAbandoned() {
    const auto count = static_cast<int>(_ledger->abandoned.size());
    glDeleteTextures(count, _ledger->abandoned.data());
    _ledger->alive -= count;
    _ledger->abandoned.clear();
}

}  // namespace pellamor::gl
