/*
 * Walks the stage's tree of objects and records what they draw on the canvas, which the device
 * then shows in the window or draws into a target to be read back. One pen carries the transform,
 * alpha, clip and colour matrix down the tree, and whoever changes it for an object puts it back
 * afterwards. Masks and filters that a clip or a recoloured pen cannot express are drawn into
 * layers, which the layer effects close again, so layers must be opened and finished in strictly
 * nested order.
 */
#include "platform/render/gl/Renderer.h"

#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/render/UploadsAhead.h"

#include <typeinfo>

namespace pellamor::gl {

namespace {

/// Far beyond any real screen; it ends the circle of a mask that contains what it masks.
constexpr std::size_t MAX_OPEN_LAYERS = 12;

// Holds for quarter turns and mirrored axes too, as a rectangle then still maps to one with level
// edges. The slack amounts to about 0.02 pixels over a length of 2000.
bool isUpright(const Matrix& transform) {
    constexpr float SLIGHT = 1e-5F;
    return std::abs(transform.b) + std::abs(transform.c) < SLIGHT ||
           std::abs(transform.a) + std::abs(transform.d) < SLIGHT;
}

// Such a mask is no more than a rectangle to clip to. The exact type is asked for, since a
// subclass of Quad may draw something else.
bool isSolidRectangle(const DisplayObject& mask) {
    return typeid(mask) == typeid(Quad) && mask.alpha() == 1 && !mask.mask() && !mask.filter();
}

/// Most of a frame is images that show their whole texture, which the canvas draws without the round of `render`.
/// Only the classes that draw as `Image` does qualify.
const Image* plainImage(const DisplayObject& object) {
    if (object.mask() || object.filter()) {
        return nullptr;
    }
    // Each class has one description in the program, so its address will do, and spares every other object the
    // comparison of names that `==` falls back on. A second copy would only send its images the longer way.
    const std::type_info* type = &typeid(object);
    if (type != &typeid(Image) && type != &typeid(MovieClip)) {
        return nullptr;
    }
    const auto& image = static_cast<const Image&>(object);
    return image.showsWholeTexture() ? &image : nullptr;
}

Box wholeWindow(int width, int height) {
    return {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

void Renderer::drawToWindow(Stage& stage, int width, int height) {
    // One texture at most for each frame shown, so that the copying of sheets is spread over
    // frames. A capture leaves the queue alone.
    if (const Texture ahead = UploadsAhead::instance().takeNext(); ahead.sheet()) {
        _device.sheets().copyOf(*ahead.sheet());
    }
    drawFrame(stage, wholeWindow(width, height), nullptr);
}

Bitmap Renderer::capture(Stage& stage, int width, int height) {
    const Target target = _device.targets().borrow(width, height);
    drawFrame(stage, wholeWindow(width, height), &target);
    return _device.read(target, width, height);
}

void Renderer::drawFrame(Stage& stage, const Box& window, const Target* target) {
    const Rect& viewport = stage.viewport();
    const Size size = stage.stageSize();
    // From stage units to pixels: a viewport 1920 wide over a stage of 960 doubles lengths, then
    // moves them by the viewport's corner. The fields not named fall back to their defaults, so
    // nothing of the last frame's pen remains.
    _pen = {.transform = {viewport.width / size.width, 0, 0, viewport.height / size.height, viewport.x, viewport.y},
            .clip = window.intersected(Box::of(viewport).rounded())};
    _clips.clear();
    _device.beginFrame();
    _canvas.reset(_pen.clip);
    _effects.setPixelsPerUnit(stage.contentScale());

    paint(stage);
    if (target) {
        _device.draw(_canvas.list(), window, *target, 1);
    } else {
        _device.show(_canvas.windowList(), static_cast<int>(window.width()), static_cast<int>(window.height()));
    }
    _device.endFrame();
}

void Renderer::paint(DisplayObject& child) {
    // Put this way round, the test also skips an alpha that is not a number.
    if (!child.visible() || !(child.alpha() > 0) || _pen.clip.isEmpty()) {
        return;
    }
    if (const Image* image = plainImage(child)) {
        _canvas.drawImage(_pen, image->transform(), image->alpha(), image->texture(), image->unscaledSize(),
                          image->color(), image->smoothing());
        return;
    }
    // Only these two are put back here; popClip, renderMasked and renderFiltered restore the whole
    // pen where they change its clip or colour matrix.
    const Matrix transform = _pen.transform;
    const float alpha = _pen.alpha;
    _pen.transform = transform * child.transform();
    _pen.alpha *= child.alpha();
    if (child.mask() || child.filter()) {
        renderMasked(child);
    } else {
        child.render(*this);
    }
    _pen.transform = transform;
    _pen.alpha = alpha;
}

void Renderer::fill(const Rect& area, Color color) {
    _canvas.fill(_pen, area, color);
}

void Renderer::draw(const Texture& texture, const Rect& area, Color tint, Smoothing smoothing) {
    _canvas.draw(_pen, texture, area, tint, smoothing);
}

void Renderer::drawQuads(const Texture& texture, std::span<const Vertex> vertices, Smoothing smoothing,
                         Blending blending) {
    _canvas.drawQuads(_pen, texture, vertices, smoothing, blending);
}

void Renderer::pushClip(const Rect& area) {
    const Box box = Box::of(_pen.transform.map(area));
    if (isUpright(_pen.transform)) {
        _clips.push_back({_pen, {}});
        _pen.clip = _pen.clip.intersected(box.rounded());
    } else {
        // A slanted rectangle cannot be a clip box, so what follows goes to a layer around it, and
        // the area is kept for popClip to mask that layer with.
        _clips.push_back({_pen, area});
        openLayer(_pen.clip.intersected(box.roundedOutward()));
    }
}

void Renderer::popClip() {
    const auto [before, slanted] = _clips.back();
    _clips.pop_back();
    if (slanted) {
        // The mask has to lie on top of the content, and need not reach beyond what was drawn
        // there.
        openLayer(_canvas.list().bounds());
        _canvas.fill({.transform = before.transform, .clip = _pen.clip}, *slanted, WHITE);
        _effects.mask(before, false);
    }
    _pen = before;
}

void Renderer::renderMasked(DisplayObject& object) {
    DisplayObject* mask = object.mask();
    // The object is left out altogether, which also ends the recursion when masks lead back to one
    // another.
    if (_canvas.openLayers() >= MAX_OPEN_LAYERS) {
        return;
    }
    if (!mask) {
        renderFiltered(object);
        return;
    }

    const Pen before = _pen;
    const Matrix maskToPixels = _pen.transform * object.maskTransform();
    // An inverted rectangle leaves everything around it, which is no box to clip to.
    if (isSolidRectangle(*mask) && !object.isMaskInverted()) {
        _pen.transform = maskToPixels;
        pushClip(mask->localBounds());
        // The clip stays where the mask put it, while the object draws under its own transform.
        _pen.transform = before.transform;
        renderFiltered(object);
        popClip();
    } else {
        openLayer(_pen.clip);
        renderFiltered(object);
        openLayer(_canvas.list().bounds());
        _pen.transform = maskToPixels;
        _pen.alpha = mask->alpha();
        renderMasked(*mask);
        _effects.mask(before, object.isMaskInverted());
    }
    // Needed after popClip too, which brings back the pen as pushClip found it, with the mask's
    // transform.
    _pen = before;
}

void Renderer::renderFiltered(DisplayObject& object) {
    const Filter* filter = object.filter().get();
    const auto* colors = dynamic_cast<const ColorMatrixFilter*>(filter);
    if (!filter || (colors && colors->matrix == ColorMatrixFilter().matrix)) {
        object.render(*this);
        return;
    }

    const Pen before = _pen;
    if (_pen.recolor != Material::NO_EFFECT) {
        // A quad passes through one shader only, so the colour matrix further out has to wait for a layer.
        openLayer(_pen.clip);
        // Comes back here once at most for this filter, since the new layer's pen has no colour
        // matrix.
        renderFiltered(object);
        _effects.flatten(before);
    } else if (colors) {
        _pen.recolor = _device.addEffect({colors->matrix});
        object.render(*this);
    } else {
        // What lies just outside the clip can still reach into it: with a clip that ends at 100
        // and a reach of 15, an object at 110 glows as far as 95. The pen from before cuts the
        // outcome to the clip again.
        openLayer(_pen.clip.inflated(_effects.reachOf(*filter)));
        object.render(*this);
        if (const auto* glow = dynamic_cast<const GlowFilter*>(filter)) {
            _effects.glow(before, *glow);
        } else if (const auto* displacement = dynamic_cast<const DisplacementFilter*>(filter)) {
            _effects.displace(before, *displacement, object.boundsUnder(before.transform).topLeft());
        } else {
            _effects.flatten(before);
        }
    }
    _pen = before;
}

// Inside a layer the pen starts over with its default alpha and no colour matrix, and keeps only
// the transform. The caller must have saved the old pen, whose alpha and colours then apply once,
// to the layer as a whole.
void Renderer::openLayer(const Box& limit) {
    _canvas.openLayer(limit);
    _pen = {.transform = _pen.transform, .clip = limit};
}

}  // namespace pellamor::gl
