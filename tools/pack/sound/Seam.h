#pragma once

#include "pack/sound/Audio.h"

namespace pellamor::pack {

/// How a loop sounds where its end runs into its start again.
struct Seam {
    /// The level of the last and of the first stretch, in decibels below full scale, no lower than the loop's quiet.
    double endDecibels = 0;
    double startDecibels = 0;
    /// How long the loop has been silent when it starts again.
    double silentSeconds = 0;
    /// The hardest that the loop lands, and the most that it drops, from one stretch to the next away from its seam.
    double mostRiseDecibels = 0;
    double mostFallDecibels = 0;
    /// The step in the samples from the last frame to the first, and the largest step beside it on either side.
    double seamStep = 0;
    double nearStep = 0;
    /// The size of a step that is heard as a click.
    double audibleStep = 0;
};

Seam measureSeam(const Audio& audio);

/// Refuses a loop that draws breath at its seam, lands there harder than on its own beats, falls silent before it, or
/// clicks where it starts again.
void checkSeam(const Seam& seam);

}  // namespace pellamor::pack
