#pragma once

#include "platform/render/Painter.h"
#include "platform/render/gl/Device.h"

#include <deque>

namespace pellamor::gl {

/// Where and how quads are put down.
struct Pen {
    Matrix transform;  ///< to the window's pixels
    float alpha = 1;
    Box clip;
    int recolor = Material::NO_EFFECT;  ///< the effect of a colour matrix
};

/// A part of the picture that was drawn apart, to be filtered or masked.
struct Layer {
    bool isEmpty() const { return area.isEmpty(); }

    Box area;  ///< where it belongs in the window
    Target target;
    std::uint64_t contents = 0;  ///< tells these pixels from those of another frame
};

/// Collects a frame's quads: for the window, and for a stack of layers above it.
class Canvas {
public:
    explicit Canvas(Device& device);

    /// Starts a frame, and forgets whatever an interrupted one left behind.
    void reset(const Box& limit);
    /// What has been drawn on the topmost open layer, or without one on the window.
    const DrawList& list() const { return *_list; }
    /// What has been drawn without a layer.
    DrawList& windowList() { return _lists.front(); }
    std::size_t openLayers() const { return _depth; }

    void fill(const Pen& pen, const Rect& area, Color color);
    void draw(const Pen& pen, const Texture& texture, const Rect& area, Color tint, Smoothing smoothing);
    /// `draw` over an area from the origin, under the pen moved by `place` and faded by `alpha`, as the most common
    /// image comes. Images from one sheet that follow one another share most of the work.
    void drawImage(const Pen& pen, const Matrix& place, float alpha, const Texture& texture, Size size, Color tint,
                   Smoothing smoothing);
    void drawQuads(const Pen& pen, const Texture& texture, std::span<const Vertex> vertices, Smoothing smoothing,
                   Blending blending);
    /// Puts a layer back in its place, through the material's shader. The pen's transform plays no part.
    void drawLayer(const Pen& pen, const Layer& layer, Material material = {Shader::Textured}, Color tint = WHITE);

    void openLayer(const Box& limit);
    /// Draws that area of the topmost layer into a texture, which lasts until the end of the frame.
    Layer closeLayer(const Box& area);

private:
    /// A texture as the GPU has it.
    struct Ink {
        Material material;
        Rect uv;
        bool opaque = true;
    };

    /// What the images drawn one after another have in common, for as long as it lasts.
    struct Run {
        const DrawList* list = nullptr;
        std::uint64_t generation = 0;
        Material material;  ///< of the sheet's texture, or none yet
        int recolor = Material::NO_EFFECT;
        bool replaces = false;
        Box clip;
        DrawList::Batch* batch = nullptr;  ///< where they go; null where `DrawList::add` must choose
    };

    Ink inkOf(const Pen& pen, const Texture& given, Smoothing smoothing);
    void addRect(const Pen& pen, Ink ink, const Rect& area, Color color);
    /// Its premultiplied colour, kept from the last quad while that had the same.
    std::array<std::uint8_t, 4> packedTint(Color color, float alpha);

    Device& _device;
    Texture _white;               // stands in for plain colour where a shader wants a texture
    std::deque<DrawList> _lists;  // by depth; those beyond `_depth` are kept for their memory
    std::size_t _depth = 0;
    DrawList* _list;
    std::vector<PackedVertex> _packed;
    struct Tint {
        Color color;
        float alpha;
        std::array<std::uint8_t, 4> packed;
    };
    Tint _tint;  // the last colour, and what it came to
    Run _run;
};

}  // namespace pellamor::gl
