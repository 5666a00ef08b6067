#include "platform/render/gl/DrawList.h"

namespace pellamor::gl {

namespace {

// These two bound the search, at the price of a missed merge in a very crowded frame.
constexpr std::size_t MAX_BATCHES_BACK = 64;
constexpr std::size_t MAX_PIECES = 256;

bool isInTheWay(const DrawList::Batch& batch, const Box& box) {
    return batch.bounds.overlaps(box) &&
           std::ranges::any_of(batch.pieces, [&](const Box& piece) { return piece.overlaps(box); });
}

}  // namespace

void DrawList::reset(const Box& limit) {
    _used = 0;
    _limit = limit;
}

void DrawList::add(const Material& material, const Box& clip, std::span<const PackedVertex> vertices) {
    Box box;
    for (const PackedVertex& vertex : vertices) {
        box.include(vertex.position);
    }
    const Box shown = clip.intersected(box);
    if (shown.isEmpty()) {
        return;
    }

    // Only what crosses the edge of its clip needs that very scissor.
    const Box* cut = clip.contains(box) ? nullptr : &clip;
    Batch* found = findBatch(material, shown, cut);
    Batch& batch = found ? *found : startBatch(material, cut ? clip : _limit);
    batch.bounds.include(shown);
    if (batch.pieces.size() < MAX_PIECES) {
        batch.pieces.push_back(shown);
    } else {
        batch.pieces.back().include(shown);
    }
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
}

DrawList::Batch* DrawList::findBatch(const Material& material, const Box& shown, const Box* cut) {
    const auto suits = [&](const Batch& batch) {
        return batch.material == material && (cut ? batch.scissor == *cut : batch.scissor.contains(shown));
    };
    std::size_t lowest = _used - std::min(_used, MAX_BATCHES_BACK);
    while (lowest < _used && !suits(_batches[lowest])) {
        ++lowest;
    }
    if (lowest == _used) {
        return nullptr;
    }

    // The deeper it sinks, the more of what comes later can pass over it.
    Batch* deepest = nullptr;
    for (std::size_t index = _used - 1; index > lowest; --index) {
        if (suits(_batches[index])) {
            deepest = &_batches[index];
        }
        if (isInTheWay(_batches[index], shown)) {
            return deepest;
        }
    }
    return &_batches[lowest];
}

DrawList::Batch& DrawList::startBatch(const Material& material, const Box& scissor) {
    if (_used == _batches.size()) {
        _batches.emplace_back();
    }
    Batch& batch = _batches[_used++];
    batch.material = material;
    batch.scissor = scissor;
    batch.bounds = {};
    batch.pieces.clear();
    batch.vertices.clear();
    return batch;
}

Box DrawList::bounds() const {
    Box all;
    for (const Batch& batch : batches()) {
        all.include(batch.bounds);
    }
    return all.roundedOutward();
}

}  // namespace pellamor::gl
