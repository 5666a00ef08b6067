#pragma once

#include "platform/render/Texture.h"

#include <deque>
#include <optional>
#include <unordered_set>

namespace pellamor {

/// Sheets that coming frames will draw, handed to the GPU ahead of them, one at the start of each frame drawn. Giving
/// a sheet its copy is dear, and a popup with several big sheets would otherwise upload them all in its first frame.
///
///     UploadsAhead& ahead = UploadsAhead::instance();
///     ahead.add(texture);
///     // ...and in the steps after: show it once `!ahead.isWaiting()`.
///
/// Nothing waits while no frames are drawn, as when the app is minimised or played without a window.
class UploadsAhead {
public:
    static UploadsAhead& instance();

    /// Queues the texture's sheet, unless it has its copy already or no frames are being drawn.
    void add(const Texture& texture);
    /// Whether a queued sheet is still to go, while frames are being drawn.
    bool isWaiting() const;

    /// The renderer's part, at the start of each frame it draws into the window: the next texture whose sheet is to get
    /// its copy, or none.
    Texture takeNext();

private:
    /// Whether frames are being drawn into the window, however slowly.
    bool framesAreDrawn() const;

    std::deque<Texture> _waiting;
    std::unordered_set<const TextureSheet*> _queued;
    std::optional<double> _lastFrame;  // the run's time at the last frame drawn
};

}  // namespace pellamor
