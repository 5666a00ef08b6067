#pragma once

#include "platform/render/gl/Box.h"
#include "platform/render/gl/Material.h"

#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace pellamor::gl {

/// A vertex as the GPU takes it.
struct PackedVertex {
    Point position;  ///< in the window's pixels
    Point uv;
    std::array<std::uint8_t, 4> color;  ///< premultiplied
};

/// A batch's vertices. It keeps its memory when emptied, and grows without writing what is to be written over.
class VertexArray {
    static_assert(std::is_trivially_copyable_v<PackedVertex>);

public:
    VertexArray() = default;
    VertexArray(VertexArray&& other) noexcept
        : _start(std::move(other._start)), _size(std::exchange(other._size, 0)),
          _capacity(std::exchange(other._capacity, 0)) {}
    VertexArray& operator=(VertexArray&& other) noexcept {
        _start = std::move(other._start);
        _size = std::exchange(other._size, 0);
        _capacity = std::exchange(other._capacity, 0);
        return *this;
    }
    ~VertexArray() = default;
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;

    const PackedVertex* data() const { return _start.get(); }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    const PackedVertex* begin() const { return data(); }
    const PackedVertex* end() const { return data() + _size; }
    void clear() { _size = 0; }

    /// Room for that many more at the end, to be written over.
    PackedVertex* extend(std::size_t count) {
        if (_capacity - _size < count) {
            grow(count);
        }
        PackedVertex* room = _start.get() + _size;
        _size += count;
        return room;
    }
    template <class Vertices>
    void append(const Vertices& vertices) {
        const std::size_t count = std::size(vertices);
        std::memcpy(extend(count), std::data(vertices), count * sizeof(PackedVertex));
    }

private:
    void grow(std::size_t count);

    std::unique_ptr<PackedVertex[]> _start;
    std::size_t _size = 0;
    std::size_t _capacity = 0;
};

/// Sorts the quads for one render target into as few draw calls as leave the picture the same: a quad sinks into an
/// earlier batch of its material when nothing drawn since is in its way. It keeps its memory from frame to frame.
class DrawList {
public:
    struct Batch {
        Material material;
        Box scissor;
        Box bounds;
        std::vector<Box> pieces;  ///< a closer fit than `bounds`
        VertexArray vertices;
    };

    /// Empties the list. Nothing will be drawn outside the limit.
    void reset(const Box& limit);
    /// Adds quads that stay together, cut to the clip, which must lie on whole pixels and within the limit.
    template <class Vertices>
    void add(const Material& material, const Box& clip, const Vertices& vertices) {
        const Box box = around(vertices);
        const Box shown = clip.intersected(box);
        if (shown.isEmpty()) {
            return;
        }

        // Only what crosses the edge of its clip needs that very scissor.
        const Box* cut = clip.contains(box) ? nullptr : &clip;
        Batch& batch = topTakes(material, shown, cut) ? _batches[_used - 1] : batchFor(material, shown, cut);
        put(batch, shown, vertices);
        if (material.blending == REPLACE && clip.contains(_limit) && box.contains(_limit) && isUpright(vertices)) {
            hideBelow(batch);
        }
    }

    /// The upright box around the vertices.
    template <class Vertices>
    static Box around(const Vertices& vertices) {
        if (vertices.empty()) {
            return {};
        }
        const Point first = vertices[0].position;
        Box box{first.x, first.y, first.x, first.y};
#pragma GCC unroll 4
        for (const PackedVertex& vertex : std::span(vertices).subspan(1)) {
            box.include(vertex.position);
        }
        return box;
    }

    /// Whether the vertices make one quad that exactly fills the box around it.
    template <class Vertices>
    static bool isUpright(const Vertices& vertices) {
        if (vertices.size() != 4) {
            return false;
        }
        const std::array<Point, 4> corners{vertices[0].position, vertices[1].position, vertices[2].position,
                                           vertices[3].position};
        // The quad's two triangles meet along the line from its second corner to its third.
        const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
        const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        // Structured bindings are copied into plain values: clang 14 cannot capture them in a lambda.
        const auto minX = left, maxX = right, minY = top, maxY = bottom;
        const auto isCorner = [=](Point point) {
            return (point.x == minX || point.x == maxX) && (point.y == minY || point.y == maxY);
        };
        // With the first corner apart from the two beside it, the four are the four corners of the box, each once;
        // without that, two may coincide and the quad covers nothing.
        return std::ranges::all_of(corners, isCorner) && corners[1].x != corners[2].x && corners[1].y != corners[2].y &&
               corners[0].x != corners[3].x && corners[0].y != corners[3].y && corners[0] != corners[1] &&
               corners[0] != corners[2];
    }

    /// The batch that `add` gives every quad of the material that lies within the clip: the topmost, when it suits
    /// and no batch below could take such a quad. Null when it is not that simple. The answer holds for as long as
    /// `generation` stays the same.
    Batch* topFor(const Material& material, const Box& clip) {
        return topTakes(material, clip, nullptr) ? &_batches[_used - 1] : nullptr;
    }
    /// `add` for vertices that lie within the clip given to `topFor`, around a box that is not empty, onto the batch
    /// that it gave.
    template <class Vertices>
    void addTo(Batch& batch, const Box& box, const Vertices& vertices) {
        put(batch, box, vertices);
        if (batch.material.blending == REPLACE && box.contains(_limit) && isUpright(vertices)) {
            hideBelow(batch);
        }
    }
    /// Grows whenever the batches are emptied, traded or one is started.
    std::uint64_t generation() const {
        return _generation;
    }

    /// Those that can be seen.
    std::span<const Batch> batches() const {
        return {_batches.data() + _firstShown, _used - _firstShown};
    }
    /// Trades the batches for others, which the next `reset` empties; those shown are from `firstShown` to `used`.
    void swapBatches(std::vector<Batch>& batches, std::size_t& firstShown, std::size_t& used) {
        std::swap(_batches, batches);
        std::swap(_firstShown, firstShown);
        std::swap(_used, used);
        _topIsAlone = Known::Unknown;
        ++_generation;
    }
    /// The whole pixels that anything was drawn on.
    Box bounds() const;

private:
    // These two bound the search, at the price of a missed merge in a very crowded frame.
    static constexpr std::size_t MAX_BATCHES_BACK = 64;
    static constexpr std::size_t MAX_PIECES = 256;

    enum class Known : std::uint8_t { Unknown, No, Yes };

    static bool suits(const Batch& batch, const Material& material, const Box& shown, const Box* cut) {
        return batch.material == material && (cut ? batch.scissor == *cut : batch.scissor.contains(shown));
    }
    /// Whether `batchFor` would choose the topmost batch, found without its search: most quads follow the last one.
    bool topTakes(const Material& material, const Box& shown, const Box* cut) {
        if (_used == 0 || !suits(_batches[_used - 1], material, shown, cut)) {
            return false;
        }
        if (_topIsAlone == Known::Unknown) {
            _topIsAlone = isTopAlone() ? Known::Yes : Known::No;
        }
        return _topIsAlone == Known::Yes;
    }
    /// Whether no other batch within reach of the search has the topmost one's material.
    bool isTopAlone() const;
    Batch& batchFor(const Material& material, const Box& shown, const Box* cut);
    Batch& startBatch(const Material& material, const Box& scissor);
    template <class Vertices>
    void put(Batch& batch, const Box& shown, const Vertices& vertices) {
        include(batch, shown);
        batch.vertices.append(vertices);
    }
    static void include(Batch& batch, const Box& shown) {
        batch.bounds.include(shown);
        if (batch.pieces.size() < MAX_PIECES) {
            batch.pieces.push_back(shown);
        } else {
            batch.pieces.back().include(shown);
        }
    }
    /// For an opaque picture over everything, which hides all that came before it.
    void hideBelow(const Batch& batch) {
        _firstShown = static_cast<std::size_t>(&batch - _batches.data());
    }

    std::vector<Batch> _batches;
    std::size_t _used = 0;
    std::size_t _firstShown = 0;
    Box _limit;
    Known _topIsAlone = Known::Unknown;
    std::uint64_t _generation = 0;
};

}  // namespace pellamor::gl
