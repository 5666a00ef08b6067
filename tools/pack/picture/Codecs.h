/*
 * Turns bitmaps into PNG or JPEG bytes, and PNG bytes back into bitmaps.
 */
#pragma once

#include "pack/picture/Bitmap.h"

#include <string_view>

namespace pellamor::pack {

std::string encodePng(const Bitmap& bitmap);
Bitmap decodePng(std::string_view bytes);
std::string encodeJpeg(const Bitmap& bitmap);

}  // namespace pellamor::pack
