#pragma once

#include "pack/sound/Audio.h"
#include "pack/sound/Score.h"

namespace pellamor::pack {

/// Plays the score on the installed General MIDI sound font, and lets it ring on for a few seconds.
/// `reverb` runs from 0 (dry) to 1.
Audio synthesize(const Score& score, double reverb);

}  // namespace pellamor::pack
