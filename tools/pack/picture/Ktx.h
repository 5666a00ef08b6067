#pragma once

#include "pack/picture/Bitmap.h"

namespace pellamor::pack {

/// The bitmap as a KTX 1 file of premultiplied ETC2 RGBA8 blocks; with `mipmapped`, every level down to 1 x 1.
std::string encodeKtx(Bitmap bitmap, bool mipmapped);

}  // namespace pellamor::pack
