/*
 * Takes and returns areas of random size on a sheet of 256 by 256, checking that each new one lies
 * inside and overlaps none still held. In the end the whole sheet must be free again in one piece.
 */
#include "platform/text/ShelfPacker.h"

#include <gtest/gtest.h>

#include <random>

namespace pellamor {
namespace {

TEST(ShelfPacker, NeverHandsOutTheSameRoomTwiceAndGetsAllOfItBack) {
    constexpr int SIDE = 256;
    ShelfPacker packer(SIDE, SIDE);
    std::vector<PixelArea> held;
    std::minstd_rand random(1);
    const auto upTo = [&](std::size_t limit) { return static_cast<int>(random() % limit); };

    for (int round = 0; round < 2000; ++round) {
        if (const auto part = packer.take(1 + upTo(90), 1 + upTo(50))) {
            ASSERT_TRUE(part->right() <= SIDE && part->bottom() <= SIDE);
            for (const PixelArea& other : held) {
                ASSERT_TRUE(other.intersected(*part).isEmpty());
            }
            held.push_back(*part);
        } else {
            // A refusal means that something is held, as the largest request, 90 by 50, fits an
            // empty sheet. So the random index never divides by zero.
            const auto freed = held.begin() + upTo(held.size());
            packer.giveBack(*freed);
            held.erase(freed);
        }
    }
    for (const PixelArea& part : held) {
        packer.giveBack(part);
    }
    // Succeeds only if all returned pieces have joined into one area again.
    EXPECT_TRUE(packer.take(SIDE, SIDE));
}

}  // namespace
}  // namespace pellamor
