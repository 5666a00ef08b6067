#pragma once

#include "pack/sound/Audio.h"

#include <string>
#include <string_view>

namespace pellamor::pack {

/// An Ogg Vorbis file; the same bytes for the same audio.
std::string encodeVorbis(const Audio& audio);

Audio decodeVorbis(std::string_view bytes);

}  // namespace pellamor::pack
