#pragma once

#include "pack/sound/Audio.h"

namespace pellamor::pack {

/// How a loop sounds where its end runs into its start again.
struct Seam {
    /// The level of the last and of the first stretch, in decibels below full scale.
    double endDecibels = 0;
    double startDecibels = 0;
    /// How long the loop has been silent when it starts again.
    double silentSeconds = 0;
};

Seam measureSeam(const Audio& audio);

/// Refuses a loop that draws breath at its seam, or that falls silent before it.
void checkSeam(const Seam& seam);

}  // namespace pellamor::pack
