#pragma once

#include "platform/controls/Control.h"
#include "platform/render/Texture.h"

namespace pellamor {

struct HttpResponse;

/// Shows a texture, or a picture from the web, as large as fits its box. Until it is given a size it has that of what
/// it shows. A download ends in `Event::COMPLETE`, or in `Event::ERROR` with the loading texture still shown.
class ImageLoader : public Control {
public:
    /// Shown while there is no picture.
    void setLoadingTexture(Texture texture);

    /// A new source abandons the download of the one before.
    void setSource(Texture texture);
    /// The http or https address of a PNG or JPEG file; an empty one clears the picture.
    void setSource(const std::string& url);

    const std::string& url() const { return _url; }
    bool isLoaded() const { return static_cast<bool>(_picture); }
    /// The picture, else the loading texture, else none.
    const Texture& shownTexture() const { return _picture ? _picture : _loadingTexture; }

    void render(Painter& painter) override;

protected:
    Size naturalSize() const override { return shownTexture().size(); }
    void onDispose() override;

private:
    void onDownloaded(HttpResponse response);

    Texture _loadingTexture;
    Texture _picture;
    std::string _url;
    std::unique_ptr<Owner> _download;
};

}  // namespace pellamor
