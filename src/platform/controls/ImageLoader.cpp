/*
 * Draws a picture, given as a texture or fetched over HTTP, inside the control's box. A changed
 * source first goes through the texture setter, which drops the running download, the address and
 * the old picture. The request belongs to the `Owner` in `_download`, so resetting that abandons
 * it. `onDownloaded` sets the picture and tells listeners how it went.
 */
#include "platform/controls/ImageLoader.h"

#include "platform/AssetError.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Logger.h"
#include "platform/render/Painter.h"

namespace pellamor {

namespace {

constexpr Logger LOG{"ImageLoader"};
constexpr std::size_t MAX_PICTURE_BYTES = 4 << 20;

}  // namespace

void ImageLoader::setLoadingTexture(Texture texture) {
    _loadingTexture = std::move(texture);
}

void ImageLoader::setSource(Texture texture) {
    _download.reset();
    _url.clear();
    _picture = std::move(texture);
}

void ImageLoader::setSource(const std::string& url) {
    // The same address again does nothing, whether its download is running, done or failed.
    if (url == _url && !url.empty()) {
        return;
    }
    setSource(Texture());
    if (url.empty() || isDisposed()) {
        return;
    }
    _url = url;
    _download = std::make_unique<Owner>();
    HttpClient::instance().send(*_download, {.url = url, .maxBytes = MAX_PICTURE_BYTES},
                                {.onDone = guard(&ImageLoader::onDownloaded)});
}

void ImageLoader::onDownloaded(HttpResponse response) {
    // The address stays out of the log: it may carry a token.
    if (!response.isSuccess()) {
        LOG.info("A picture did not arrive (status {0})", response.status);
        dispatch(Event::ERROR);
        return;
    }
    try {
        // If this throws, `_picture` is still empty, which makes the event below an error.
        _picture = Texture::fromImage("downloaded picture", std::move(response.body), {.mipmaps = true});
    } catch (const AssetError& error) {
        LOG.info("{0}", error.what());
    }
    dispatch(_picture ? Event::COMPLETE : Event::ERROR);
}

void ImageLoader::render(Painter& painter) {
    // Empty textures are skipped before a fit is worked out from their size.
    if (const Texture& texture = shownTexture(); texture.width() > 0 && texture.height() > 0) {
        painter.draw(texture, fitInside(texture.size(), box()), WHITE, Smoothing::Trilinear);
    }
    Control::render(painter);
}

void ImageLoader::onDispose() {
    _download.reset();
    Control::onDispose();
}

}  // namespace pellamor
