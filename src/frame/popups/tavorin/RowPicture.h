#pragma once

#include "platform/display/Image.h"

namespace pellamor {

/// For a picture that is named after an entry of the server's catalogue. Where the library has none, the row shows
/// nothing rather than the picture of its last entry.
inline void showTexture(Image& image, const Texture& texture) {
    image.setVisible(static_cast<bool>(texture));
    if (texture) {
        image.setTexture(texture);
    }
}

}  // namespace pellamor
