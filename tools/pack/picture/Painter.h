#pragma once

#include "pack/picture/ClipArt.h"
#include "pack/picture/Layer.h"

#include <nlohmann/json_fwd.hpp>

namespace pellamor::pack {

/// The longest side, in pixels, of any picture or atlas page.
constexpr int MAX_TEXTURE_SIZE = 4096;

/// Paints the drawings that content/kit/draw.libsonnet describes. Threads may share one.
class Painter {
public:
    explicit Painter(const ClipArt& clipArt) : _clipArt(clipArt) {}

    /// The drawing, centred in a bitmap of its size and margin, at `density` pixels to the stage unit.
    Bitmap paint(const nlohmann::json& drawing, double density) const;

private:
    void place(const Layer& layer, const nlohmann::json& drawing) const;
    void placeThroughLayer(const Layer& layer, const nlohmann::json& drawing) const;
    void paintContent(const Layer& layer, const nlohmann::json& drawing) const;

    const ClipArt& _clipArt;
};

}  // namespace pellamor::pack
