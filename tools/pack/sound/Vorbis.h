#pragma once

#include "pack/sound/Audio.h"

#include <string>

namespace pellamor::pack {

/// An Ogg Vorbis file; the same bytes for the same audio.
std::string encodeVorbis(const Audio& audio);

}  // namespace pellamor::pack
