/*
 * Encodes a bitmap as a KTX file of ETC2 blocks, sixteen bytes for 4 x 4 pixels. encodeKtx writes
 * the header, then for each level a size word and the blocks from encodeLevel, halving the bitmap
 * in between. For a block, encodeLevel premultiplies the pixels, takes an alpha word from
 * encodeAlpha and keeps the better of encodeColor's two ways to halve the block. Base colours are
 * plain averages; only tables and indexes are searched.
 */
#include "pack/picture/Ktx.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace pellamor::pack {

namespace {

/// Sixteen pixels, column by column, as the format numbers them.
using Block = std::array<Pixel, 16>;

constexpr std::string_view IDENTIFIER = "\xABKTX 11\xBB\r\n\x1A\n";
constexpr uint32_t BYTE_ORDER_MARK = 0x04030201;
constexpr uint32_t COMPRESSED_RGBA8_ETC2_EAC = 0x9278;
constexpr uint32_t RGBA = 0x1908;

/// The small and the large change of brightness in each colour table.
constexpr std::array<std::array<int, 2>, 8> COLOR_TABLES = {
    {{2, 8}, {5, 17}, {9, 29}, {13, 42}, {18, 60}, {24, 80}, {33, 106}, {47, 183}}};

/// Of the format's sixteen alpha tables this encoder uses one, whose steps are nearly even.
constexpr uint64_t ALPHA_TABLE = 14;
// A step's position is the three-bit index written for a pixel, so the order matters. The span
// from -9 to 8 is where encodeAlpha gets its 9 and 17.
constexpr std::array<int, 8> ALPHA_STEPS = {-4, -6, -8, -9, 3, 5, 7, 8};
/// The one table that can leave the base value as it is, and the index of that step.
constexpr uint64_t FLAT_ALPHA_TABLE = 13;
constexpr uint64_t FLAT_ALPHA_INDEXES = 04444444444444444;

// Bits of a block with their squared error. The default error is the largest possible, so the
// first real candidate replaces it; on a tie the earlier one stays.
struct Encoding {
    uint64_t bits = 0;
    long error = LONG_MAX;

    void keepBetter(const Encoding& other) {
        if (other.error < error) {
            *this = other;
        }
    }
};

uint64_t encodeAlpha(const Block& block) {
    const auto [low, high] = std::ranges::minmax(block, {}, [](const Pixel& pixel) { return pixel[ALPHA]; });
    if (low[ALPHA] == high[ALPHA]) {
        return uint64_t{low[ALPHA]} << 56 | uint64_t{1} << 52 | FLAT_ALPHA_TABLE << 48 | FLAT_ALPHA_INDEXES;
    }
    // Rounded up, so that the steps span all the block's alphas. For 100 to 200 it is (100 + 16) /
    // 17 = 6, the base is 100 + 54 = 154, and the values within reach run from 100 to 202.
    const int multiplier = std::clamp((high[ALPHA] - low[ALPHA] + 16) / 17, 1, 15);
    const int base = std::min(low[ALPHA] + 9 * multiplier, 255);
    uint64_t bits = static_cast<uint64_t>(base << 4 | multiplier) << 4 | ALPHA_TABLE;
    for (const Pixel& pixel : block) {
        const auto miss = [&](int step) {
            return std::abs(std::clamp(base + step * multiplier, 0, 255) - pixel[ALPHA]);
        };
        bits = bits << 3 | (std::ranges::min_element(ALPHA_STEPS, {}, miss) - ALPHA_STEPS.begin());
    }
    return bits;
}

// Pixels count down the columns: pixel 6 is column 1, row 2, so it lies in the left half (0), or
// in the lower half (1) when stacked.
int halfOf(int pixel, bool stacked) {
    return stacked ? pixel % 4 / 2 : pixel / 8;
}

/// The best table and pixel indexes for one half of a block, about its base colour.
Encoding encodeHalf(const Block& block, int half, bool stacked, const std::array<int, 3>& base) {
    Encoding best;
    for (uint64_t table = 0; table < COLOR_TABLES.size(); ++table) {
        Encoding candidate{table << (half == 0 ? 37 : 34), 0};
        for (int pixel = 0; pixel < 16; ++pixel) {
            if (halfOf(pixel, stacked) != half) {
                continue;
            }
            Encoding closest;
            for (uint64_t index = 0; index < 4; ++index) {
                const int change = COLOR_TABLES[table][index & 1] * (index < 2 ? 1 : -1);
                long error = 0;
                for (size_t channel = 0; channel < ALPHA; ++channel) {
                    const long miss = std::clamp(base[channel] + change, 0, 255) - block[pixel][channel];
                    error += miss * miss;
                }
                // The sign of the change lands at bit 16 + pixel and its size at bit `pixel`, so
                // the pixels' bits never overlap and can be joined with OR.
                closest.keepBetter({((index >> 1) << 16 | (index & 1)) << pixel, error});
            }
            candidate = {candidate.bits | closest.bits, candidate.error + closest.error};
        }
        best.keepBetter(candidate);
    }
    return best;
}

/// Two base colours of five bits a channel where they are close enough for that, of four otherwise.
Encoding encodeColor(const Block& block, bool stacked) {
    std::array<std::array<int, 3>, 2> sums{};
    for (int pixel = 0; pixel < 16; ++pixel) {
        for (size_t channel = 0; channel < ALPHA; ++channel) {
            sums[halfOf(pixel, stacked)][channel] += block[pixel][channel];
        }
    }
    const auto level = [&](int half, size_t channel, int top) { return (sums[half][channel] / 8 * top + 127) / 255; };
    bool close = true;
    for (size_t channel = 0; channel < ALPHA; ++channel) {
        // A close pair stores the second level as a signed three-bit difference, hence the range
        // from -4 to 3.
        const int difference = level(1, channel, 31) - level(0, channel, 31);
        close = close && difference >= -4 && difference <= 3;
    }
    uint64_t bits = uint64_t{close} << 33 | uint64_t{stacked} << 32;
    std::array<std::array<int, 3>, 2> bases{};
    for (size_t channel = 0; channel < ALPHA; ++channel) {
        const int first = level(0, channel, close ? 31 : 15);
        const int second = level(1, channel, close ? 31 : 15);
        // `second` is itself a level from 0 to 31, so first plus difference stays in that range;
        // ETC2 takes a sum outside it as the mark of another block mode.
        bits |= static_cast<uint64_t>(close ? first << 3 | ((second - first) & 7) : first << 4 | second)
                << (56 - 8 * channel);
        // Widened as a decoder does it, so errors are measured against the colour shown: an
        // average of 200 becomes level 24 and then 198, or with four bits level 12 and then 204.
        bases[0][channel] = close ? first << 3 | first >> 2 : first * 17;
        bases[1][channel] = close ? second << 3 | second >> 2 : second * 17;
    }
    const Encoding first = encodeHalf(block, 0, stacked, bases[0]);
    const Encoding second = encodeHalf(block, 1, stacked, bases[1]);
    return {bits | first.bits | second.bits, first.error + second.error};
}

Pixel premultiplied(Pixel pixel) {
    for (size_t channel = 0; channel < ALPHA; ++channel) {
        pixel[channel] = pixel[channel] * pixel[ALPHA] / 255;
    }
    return pixel;
}

std::string encodeLevel(const Bitmap& bitmap) {
    std::string bytes;
    for (int y = 0; y < bitmap.height; y += 4) {
        for (int x = 0; x < bitmap.width; x += 4) {
            Block block;
            for (int pixel = 0; pixel < 16; ++pixel) {
                // Where a side is not a multiple of four, these coordinates run past the edge and
                // nearest() must answer for them.
                block[pixel] = premultiplied(bitmap.nearest(x + pixel / 4, y + pixel % 4));
            }
            Encoding color = encodeColor(block, false);
            color.keepBetter(encodeColor(block, true));
            // Alpha comes before colour, both highest byte first, unlike the words of the header.
            for (const uint64_t word : {encodeAlpha(block), color.bits}) {
                for (int shift = 56; shift >= 0; shift -= 8) {
                    bytes += static_cast<char>(word >> shift);
                }
            }
        }
    }
    return bytes;
}

void appendWords(std::string& bytes, std::initializer_list<uint32_t> words) {
    for (const uint32_t word : words) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes += static_cast<char>(word >> shift);
        }
    }
}

}  // namespace

std::string encodeKtx(Bitmap bitmap, bool mipmapped) {
    // Read before the loop, which replaces the bitmap, because the header gives the size of the
    // largest level.
    const auto width = static_cast<uint32_t>(bitmap.width);
    const auto height = static_cast<uint32_t>(bitmap.height);
    // A longest side of 256 gives 9 levels, from 256 down to 1.
    const uint32_t levels = mipmapped ? std::bit_width(std::max(width, height)) : 1;
    std::string bytes(IDENTIFIER);
    appendWords(bytes, {BYTE_ORDER_MARK, 0, 1, 0, COMPRESSED_RGBA8_ETC2_EAC, RGBA, width, height, 0, 0, 1, levels, 0});
    for (uint32_t level = 0; level < levels; ++level) {
        const std::string blocks = encodeLevel(bitmap);
        appendWords(bytes, {static_cast<uint32_t>(blocks.size())});
        bytes += blocks;
        bitmap = bitmap.halved();
    }
    return bytes;
}

}  // namespace pellamor::pack
