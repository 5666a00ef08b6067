#pragma once

#include "platform/display/Sprite.h"
#include "platform/render/Texture.h"

namespace pellamor {

class Image;

/// A row of dots centred on x = 0, one to a page, and a highlighted dot that slides to the current page.
/// A dot's child index is its page; the highlighted dot is the last child and takes no touches.
class PageIndicator : public Sprite {
public:
    /// Makes the first dot and the highlighted one; the textures have to be set by now.
    void init();

    int numberOfPages() const { return _numberOfPages; }
    void setNumberOfPages(int count);
    int currentPage() const { return _currentPage; }
    void setCurrentPage(int page);

    /// The three settings below are used when the row is next rebuilt.
    const Texture& textureOff() const { return _textureOff; }
    void setTextureOff(Texture texture) { _textureOff = std::move(texture); }
    const Texture& textureOn() const { return _textureOn; }
    void setTextureOn(Texture texture) { _textureOn = std::move(texture); }
    int gap() const { return _gap; }
    void setGap(int gap) { _gap = gap; }

private:
    Image& addDot(const Texture& texture);
    void rebuild();
    float placeOf(int page) const;

    Texture _textureOff;
    Texture _textureOn;
    int _gap = 0;
    int _numberOfPages = 1;
    int _currentPage = 0;
    std::vector<Image*> _dots;
    Image* _highlight = nullptr;
    Tween _slide;
};

}  // namespace pellamor
