#pragma once

#include "platform/Geometry.h"
#include "platform/render/Bitmap.h"
#include "platform/render/CompressedImage.h"

#include <memory>
#include <utility>

namespace pellamor {

/// The pixels behind textures, kept in a form from which the GPU's copy can be made again at any time.
class TextureSheet {
public:
    enum class Origin { Bitmap, ImageFile, CompressedFile };

    /// What a renderer keeps with a sheet, and what goes with it.
    class Attachment {
    public:
        virtual ~Attachment() = default;
    };

    TextureSheet(Bitmap bitmap, bool mipmaps);
    /// Throws an `AssetError` when the file is broken.
    TextureSheet(Origin origin, std::string_view asset, std::string file, bool mipmaps);

    int width() const { return _width; }
    int height() const { return _height; }
    bool wantsMipmaps() const { return _mipmaps; }
    Origin origin() const { return _origin; }

    /// Decodes the file again if its pixels were dropped. Not for compressed sheets.
    const Bitmap& pixels();
    /// Frees the decoded pixels, if the file can bring them back.
    void dropPixels();
    CompressedImage compressed() const { return CompressedImage::parse(_asset, _file); }

    void write(const Bitmap& bitmap, int x, int y);
    bool hasChanges() const { return !_changed.isEmpty(); }
    /// The box around what was written since the last call.
    Rect takeChanges() { return std::exchange(_changed, {}); }

    Attachment* attachment() const { return _attachment.get(); }
    void attach(std::unique_ptr<Attachment> attachment) { _attachment = std::move(attachment); }

private:
    Origin _origin = Origin::Bitmap;
    std::string _asset;
    std::string _file;
    Bitmap _pixels;
    int _width = 0;
    int _height = 0;
    bool _mipmaps;
    Rect _changed;
    std::unique_ptr<Attachment> _attachment;
};

}  // namespace pellamor
