#pragma once

#include "pack/sound/Audio.h"
#include "pack/sound/Score.h"

namespace pellamor::pack {

/// The first `seconds` of the track, played on the installed General MIDI sound font at whatever loudness its
/// instrument has there. `reverb` runs from 0 (dry) to 1.
Audio synthesize(const Track& track, double seconds, double reverb);

}  // namespace pellamor::pack
