/*
 * Uploads sheets to GL textures and keeps these current. `copyOf` hands back the copy attached to
 * a sheet, and goes through `refresh` when there is none from this uploader or the sheet has
 * changed. Each copy shares the uploader's ledger: when destroyed it only notes its texture there,
 * and `deleteAbandoned` frees the noted ones later, which has to happen with the context current.
 */
#include "platform/render/gl/SheetUploader.h"

#include <GLES3/gl3.h>

#include <algorithm>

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
    // GL otherwise expects a chain down to one pixel and treats a shorter one as incomplete. With
    // 3 levels the last index is 2; with a single level it is 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    copy.opaque = image.opaque;
    copy.hasMipmaps = levels > 1;
}

void uploadPixels(TextureSheet& sheet, SheetUploader::Copy& copy) {
    const Bitmap& bitmap = sheet.pixels();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    copy.opaque = bitmap.isOpaque();
    copy.hasMipmaps = sheet.wantsMipmaps();
    // This comes last, as `bitmap` may refer to the very pixels that are dropped.
    sheet.dropPixels();
}

void uploadPart(const Bitmap& bitmap, const Rect& part) {
    const auto x = static_cast<int>(part.x);
    const auto y = static_cast<int>(part.y);
    // The part is read in place out of the wider bitmap, so GL must know how long a full row is.
    // In a bitmap 10 pixels wide, a part at (2, 3) starts at byte (3 * 10 + 2) * 4 = 128. The
    // setting is global to the context and goes back to 0, or later uploads would step through
    // their rows wrongly.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, static_cast<int>(part.width), static_cast<int>(part.height), GL_RGBA,
                    GL_UNSIGNED_BYTE, &bitmap.pixels[(static_cast<std::size_t>(y) * bitmap.width + x) * 4]);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace

SheetUploader::Copy::~Copy() {
    // Not deleted here: the context may be gone, and the frame being put together may still name the texture.
    ledger->abandoned.push_back(texture);
}

const SheetUploader::Copy& SheetUploader::refresh(TextureSheet& sheet) {
    // Taken for a new copy as well, where the whole sheet is uploaded and the area goes unused.
    const Rect changes = sheet.takeChanges();
    auto* copy = static_cast<Copy*>(sheet.attachment());
    // A copy with another ledger was made by another uploader, and its texture name means nothing
    // here.
    if (copy && copy->ledger == _ledger) {
        glBindTexture(GL_TEXTURE_2D, copy->texture);
        uploadPart(sheet.pixels(), changes);
        // The new part may have brought in transparent pixels, and the bitmap is not scanned again
        // to find out.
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
            uploadPixels(sheet, *copy);
        }
        sheet.attach(std::move(made));
    }
    if (std::ranges::find(_changed, copy->texture) == _changed.end()) {
        _changed.push_back(copy->texture);
    }
    // A partial upload changes level 0 alone, so the smaller levels are made anew each time.
    // Compressed sheets bring theirs from the file. This acts on the texture that both branches
    // above left bound.
    if (copy->hasMipmaps && sheet.origin() != TextureSheet::Origin::CompressedFile) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return *copy;
}

void SheetUploader::deleteAbandoned() {
    const auto count = static_cast<int>(_ledger->abandoned.size());
    glDeleteTextures(count, _ledger->abandoned.data());
    // Abandoned textures count as alive up to this point, so `textureCount` includes them.
    _ledger->alive -= count;
    _ledger->abandoned.clear();
}

}  // namespace pellamor::gl
