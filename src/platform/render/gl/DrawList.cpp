/*
 * Chooses which batch new quads join, so that those of one material share a draw call while the
 * picture stays the same. `add` tries the topmost batch first and calls `batchFor` only when that
 * fails. Batches from `_used` on are leftovers whose memory `startBatch` takes up again.
 */
#include "platform/render/gl/DrawList.h"

namespace pellamor::gl {

namespace {

bool isInTheWay(const DrawList::Batch& batch, const Box& box) {
    return batch.bounds.overlaps(box) &&
           std::ranges::any_of(batch.pieces, [&](const Box& piece) { return piece.overlaps(box); });
}

}  // namespace

void VertexArray::grow(std::size_t count) {
    // The sum wins when one append outgrows doubling: 10 held, room for 12 and 20 more give 30,
    // not 24.
    const std::size_t capacity = std::max(_size + count, _capacity * 2);
    auto start = std::make_unique_for_overwrite<PackedVertex[]>(capacity);
    if (_size > 0) {
        std::memcpy(start.get(), _start.get(), _size * sizeof(PackedVertex));
    }
    _start = std::move(start);
    _capacity = capacity;
}

void DrawList::reset(const Box& limit) {
    _used = 0;
    _firstShown = 0;
    _limit = limit;
    _topIsAlone = Known::Unknown;
    ++_generation;
}

bool DrawList::isTopAlone() const {
    const Material& material = _batches[_used - 1].material;
    // The same reach as in `batchFor`: with 100 batches in use, indices 36 to 98 are compared.
    return std::none_of(_batches.begin() + static_cast<std::ptrdiff_t>(_used - std::min(_used, MAX_BATCHES_BACK)),
                        _batches.begin() + static_cast<std::ptrdiff_t>(_used - 1),
                        [&](const Batch& batch) { return batch.material == material; });
}

DrawList::Batch& DrawList::batchFor(const Material& material, const Box& shown, const Box* cut) {
    const auto suits = [&](const Batch& batch) { return DrawList::suits(batch, material, shown, cut); };
    std::size_t lowest = _used - std::min(_used, MAX_BATCHES_BACK);
    while (lowest < _used && !suits(_batches[lowest])) {
        ++lowest;
    }
    if (lowest == _used) {
        return startBatch(material, cut ? *cut : _limit);
    }

    // The deeper it sinks, the more of what comes later can pass over it.
    Batch* deepest = nullptr;
    for (std::size_t index = _used - 1; index > lowest; --index) {
        if (suits(_batches[index])) {
            deepest = &_batches[index];
        }
        // Checked after the batch could be chosen: quads may join a batch they overlap, being
        // drawn after its own, but may not sink past it.
        if (isInTheWay(_batches[index], shown)) {
            return deepest ? *deepest : startBatch(material, cut ? *cut : _limit);
        }
    }
    return _batches[lowest];
}

DrawList::Batch& DrawList::startBatch(const Material& material, const Box& scissor) {
    if (_used == _batches.size()) {
        // This may move all batches, so pointers from `topFor` end here, which the raised
        // generation tells.
        _batches.emplace_back();
    }
    Batch& batch = _batches[_used++];
    _topIsAlone = Known::Unknown;
    ++_generation;
    batch.material = material;
    batch.scissor = scissor;
    batch.bounds = {};
    batch.pieces.clear();
    batch.vertices.clear();
    return batch;
}

Box DrawList::bounds() const {
    Box all;
    // Batches below an opaque picture over everything are left out.
    for (const Batch& batch : batches()) {
        all.include(batch.bounds);
    }
    return all.roundedOutward();
}

}  // namespace pellamor::gl
