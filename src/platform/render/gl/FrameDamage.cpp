#include "platform/render/gl/FrameDamage.h"

#include "platform/render/gl/QuadCut.h"

#define XXH_STATIC_LINKING_ONLY  // for a digest's state on the stack
#include <xxhash.h>

#include <cstring>
#include <numeric>
#include <type_traits>

namespace pellamor::gl {

namespace {

constexpr std::size_t CORNERS = 4;
/// How many batches that came or went between two frames are looked past.
constexpr std::size_t LOOK_AHEAD = 4;
/// A box that joins two also covers what lies between them, and each box costs its own pass over the batches that
/// cannot be cut to it.
constexpr std::size_t MAX_BOXES = 32;
/// Each box that comes beyond the most is weighed against every pair of the others. Once a frame has many changes, that
/// costs more than fine pieces save, and the rest of its damage is gathered into a few boxes.
constexpr std::size_t MANY_CHANGES = 128;
constexpr std::size_t FEW_BOXES = 6;
constexpr float SPARE_AREA = 64 * 64;

float areaOf(const Box& box) {
    return box.width() * box.height();
}

/// Joins the two boxes that grow least by it, and keeps the sum of the areas.
void joinClosest(std::vector<Box>& boxes, float& area) {
    std::size_t first = 0;
    std::size_t second = 1;
    float leastGrowth = Box::FAR;
    for (std::size_t one = 0; one < boxes.size(); ++one) {
        for (std::size_t other = one + 1; other < boxes.size(); ++other) {
            Box joined = boxes[one];
            joined.include(boxes[other]);
            if (const float growth = areaOf(joined) - areaOf(boxes[one]) - areaOf(boxes[other]); growth < leastGrowth) {
                leastGrowth = growth;
                first = one;
                second = other;
            }
        }
    }
    area += leastGrowth;
    boxes[first].include(boxes[second]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
}

/// What remains of the box outside another, in up to four boxes.
void appendOutside(const Box& box, const Box& other, std::vector<Box>& into) {
    if (!box.overlaps(other)) {
        into.push_back(box);
        return;
    }
    const Box middle{box.left, std::max(box.top, other.top), box.right, std::min(box.bottom, other.bottom)};
    for (const Box& piece :
         {Box{box.left, box.top, box.right, other.top}, Box{box.left, other.bottom, box.right, box.bottom},
          Box{box.left, middle.top, other.left, middle.bottom},
          Box{other.right, middle.top, box.right, middle.bottom}}) {
        const Box inside = piece.intersected(box);
        if (!inside.isEmpty()) {
            into.push_back(inside);
        }
    }
}

/// Fills `parts` with the same pixels as the boxes, in boxes that do not overlap; the scratch lends its memory. A box
/// that meets no other stays whole: cut into bands across the window, as a region keeps its rectangles, boxes that do
/// not touch but share rows came to three times as many parts, and the slot's frames to half as much processor again.
void putApart(const std::vector<Box>& boxes, std::vector<Box>& parts, std::array<std::vector<Box>, 2>& scratch) {
    auto& [pieces, outside] = scratch;
    parts.clear();
    for (const Box& box : boxes) {
        pieces.assign(1, box);
        for (const Box& part : parts) {
            outside.clear();
            for (const Box& piece : pieces) {
                appendOutside(piece, part, outside);
            }
            pieces.swap(outside);
        }
        parts.insert(parts.end(), pieces.begin(), pieces.end());
    }
}

/// A batch takes one call for all the parts when its quads can be cut to them, and otherwise one for each part that
/// it meets.
std::size_t callsFor(std::span<const DrawList::Batch> batches, std::span<const Box> parts) {
    std::size_t calls = 0;
    for (const DrawList::Batch& batch : batches) {
        const auto met = static_cast<std::size_t>(std::ranges::count_if(
            parts, [&](const Box& part) { return batch.bounds.overlaps(part.intersected(batch.scissor)); }));
        calls += met > 1 && !cutsToParts(batch, parts) ? met : std::min<std::size_t>(met, 1);
    }
    return calls;
}

/// A digest of what a layer draws, which tells its pixels from those of another frame. Two lists that differ and come
/// to the same digest would keep a layer's stale pixels, so it is a well-tried hash of 64 bits.
class Digest {
public:
    Digest() { XXH3_64bits_reset(&_state); }

    template <class T>
    void add(const T& value) {
        // Padding would be read as whatever it holds, and only ever tell alike lists apart.
        static_assert(std::is_trivially_copyable_v<T>);
        addBytes(&value, sizeof(T));
    }
    void addBytes(const void* bytes, std::size_t count) { XXH3_64bits_update(&_state, bytes, count); }
    std::uint64_t value() const {
        const std::uint64_t digest = XXH3_64bits_digest(&_state);
        return digest == 0 ? 1 : digest;  // 0 stands for a sheet
    }

private:
    XXH3_state_t _state{};
};

}  // namespace

bool FrameDamage::sameMaterial(const Material& last, const Material& now, const std::vector<Effect>& effects) const {
    if (last.shader != now.shader || last.texture != now.texture || last.smoothing != now.smoothing ||
        last.blending != now.blending || last.contents != now.contents ||
        (last.effect == Material::NO_EFFECT) != (now.effect == Material::NO_EFFECT)) {
        return false;
    }
    // An effect is known by its number within its own frame.
    return now.effect == Material::NO_EFFECT || _lastEffects[last.effect] == effects[now.effect];
}

bool FrameDamage::changedTexture(const Material& material, const std::vector<Effect>& effects) const {
    const auto changed = [&](unsigned texture) {
        return std::ranges::find(_changedTextures, texture) != _changedTextures.end();
    };
    return !_changedTextures.empty() && (changed(material.texture) || (material.effect != Material::NO_EFFECT &&
                                                                       changed(effects[material.effect].map)));
}

bool FrameDamage::alike(const DrawList::Batch& last, const DrawList::Batch& now,
                        const std::vector<Effect>& effects) const {
    return sameMaterial(last.material, now.material, effects) && last.scissor == now.scissor &&
           !changedTexture(now.material, effects);
}

void FrameDamage::compare(const DrawList& list, const std::vector<Effect>& effects, const Box& window, float enough,
                          std::vector<Box>& damage) const {
    compare(list.batches(), lastBatches(), effects, window, enough, damage);
}

void FrameDamage::compareBelow(const DrawList& list, std::size_t count, const std::vector<Effect>& effects,
                               const Box& window, float enough, std::vector<Box>& damage) const {
    const std::span now = list.batches();
    const std::span last = lastBatches();
    if (now.size() < count || last.size() < count) {
        damage.assign(1, window);
        return;
    }
    compare(now.first(count), last.first(count), effects, window, enough, damage);
}

void FrameDamage::compare(std::span<const DrawList::Batch> now, std::span<const DrawList::Batch> last,
                          const std::vector<Effect>& effects, const Box& window, float enough,
                          std::vector<Box>& damage) const {
    damage.clear();
    if (!_known || window != _window) {
        damage.push_back(window);
        return;
    }
    float area = 0;
    std::size_t changes = 0;
    // Each box is kept on whole pixels; one that mostly covers the same ground as another joins it.
    const auto spoil = [&](const Box& box) {
        ++changes;
        Box inside = box.intersected(window);
        if (inside.isEmpty()) {
            return false;
        }
        inside = inside.roundedOutward();
        for (std::size_t index = 0; index < damage.size(); ++index) {
            Box joined = damage[index];
            joined.include(inside);
            if (areaOf(joined) <= areaOf(damage[index]) + areaOf(inside) + SPARE_AREA) {
                area += areaOf(joined) - areaOf(damage[index]);
                damage[index] = joined;
                return area >= enough;
            }
        }
        damage.push_back(inside);
        area += areaOf(inside);
        const std::size_t most = changes > MANY_CHANGES ? FEW_BOXES : MAX_BOXES;
        while (damage.size() > most) {
            joinClosest(damage, area);
        }
        return area >= enough;
    };
    const auto spoilAll = [&](const DrawList::Batch& batch) { return std::ranges::any_of(batch.pieces, spoil); };
    const auto giveUp = [&] { damage.assign(1, window); };

    // A batch that came or went in between leaves the order of the others as it was.
    std::size_t before = 0;
    std::size_t after = 0;
    while (before < last.size() && after < now.size()) {
        if (!alike(last[before], now[after], effects)) {
            std::size_t gone = 1;
            std::size_t come = 1;
            for (std::size_t ahead = 1; ahead <= LOOK_AHEAD; ++ahead) {
                if (before + ahead < last.size() && alike(last[before + ahead], now[after], effects)) {
                    come = 0;
                    gone = ahead;
                    break;
                }
                if (after + ahead < now.size() && alike(last[before], now[after + ahead], effects)) {
                    gone = 0;
                    come = ahead;
                    break;
                }
            }
            for (; gone > 0; --gone) {
                if (spoilAll(last[before++])) {
                    return giveUp();
                }
            }
            for (; come > 0; --come) {
                if (spoilAll(now[after++])) {
                    return giveUp();
                }
            }
            continue;
        }
        // Quad by quad, in order: one that differs spoils where it was and where it is.
        const std::span<const PackedVertex> quadsBefore = last[before].vertices;
        const std::span<const PackedVertex> quadsAfter = now[after].vertices;
        const Box& scissorBefore = last[before++].scissor;
        const Box& scissorAfter = now[after++].scissor;
        for (std::size_t first = 0; first < std::max(quadsBefore.size(), quadsAfter.size()); first += CORNERS) {
            const bool hadQuad = first < quadsBefore.size();
            const bool hasQuad = first < quadsAfter.size();
            if (hadQuad && hasQuad &&
                std::memcmp(&quadsBefore[first], &quadsAfter[first], CORNERS * sizeof(PackedVertex)) == 0) {
                continue;
            }
            if ((hadQuad && spoil(DrawList::around(quadsBefore.subspan(first, CORNERS)).intersected(scissorBefore))) ||
                (hasQuad && spoil(DrawList::around(quadsAfter.subspan(first, CORNERS)).intersected(scissorAfter)))) {
                return giveUp();
            }
        }
    }
    for (; before < last.size(); ++before) {
        if (spoilAll(last[before])) {
            return giveUp();
        }
    }
    for (; after < now.size(); ++after) {
        if (spoilAll(now[after])) {
            return giveUp();
        }
    }
    // The parts should take no more calls together than the whole frame.
    putApart(damage, _parts, _scratch);
    while (damage.size() > 1 && callsFor(now, _parts) > now.size()) {
        joinClosest(damage, area);
        putApart(damage, _parts, _scratch);
    }
    damage.swap(_parts);
    if (std::accumulate(damage.begin(), damage.end(), 0.0F,
                        [](float sum, const Box& box) { return sum + areaOf(box); }) >= enough) {
        giveUp();
    }
}

void FrameDamage::remember(DrawList& list, const std::vector<Effect>& effects, const Box& window) {
    list.swapBatches(_last, _lastShown, _lastUsed);
    _lastEffects = effects;
    _window = window;
    _known = true;
}

std::uint64_t FrameDamage::fingerprint(const DrawList& list, const Box& area, const std::vector<Effect>& effects) {
    Digest digest;
    digest.add(area);
    for (const DrawList::Batch& batch : list.batches()) {
        const Material& material = batch.material;
        if (changedTexture(material, effects)) {
            digest.add(++_unrepeatable);
        }
        digest.add(material.shader);
        digest.add(material.texture);
        digest.add(material.smoothing);
        digest.add(material.blending);
        digest.add(material.contents);
        if (material.effect != Material::NO_EFFECT) {
            digest.add(effects[material.effect]);
        }
        digest.add(batch.scissor);
        digest.addBytes(batch.vertices.data(), std::span(batch.vertices).size_bytes());
    }
    return digest.value();
}

}  // namespace pellamor::gl
