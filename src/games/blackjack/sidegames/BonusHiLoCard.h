#pragma once

#include "games/blackjack/math/Card.h"

namespace pellamor {
class Image;
class LibraryLoader;
}  // namespace pellamor

namespace pellamor::blackjack {

/// One of hi-lo's places: a card, shown by an image of the scene.
class BonusHiLoCard {
public:
    BonusHiLoCard(Image& image, LibraryLoader& library) : _image(&image), _library(&library) {}

    const Card& card() const { return _card; }
    /// The place stays face up or down.
    void setCard(const Card& card);
    bool flipped() const { return _flipped; }
    void flip();
    Image& image() const { return *_image; }

private:
    void updateImage();

    Image* _image;
    LibraryLoader* _library;
    Card _card;
    bool _flipped = false;
};

}  // namespace pellamor::blackjack
