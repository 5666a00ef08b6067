/*
 * Trims bitmaps into sprites, packs them by name and checks the described regions and the page
 * pixels. The red channel set by filled identifies a picture after packing. packAtlas is handed
 * pointers, so the sprites stay in locals that outlive the call.
 */
#include "pack/picture/Atlas.h"

#include <gmock/gmock.h>

namespace pellamor::pack {
namespace {

Bitmap filled(int width, int height, uint8_t shade) {
    Bitmap bitmap(width, height);
    // Alpha stays 255, so shade 0 is opaque black and not an empty picture.
    std::ranges::fill(bitmap.pixels, Pixel{shade, 0, 0, 255});
    return bitmap;
}

TEST(AtlasTest, EqualPixelsShareARegionButKeepTheirOwnFrames) {
    const auto squareAt = [](int x) {
        Bitmap picture(40, 30);
        picture.paste(filled(8, 8, 1), x, 5);
        return Sprite::from(picture, true);
    };
    const Sprite left = squareAt(3);
    const Sprite right = squareAt(20);
    const Sprite empty = Sprite::from(Bitmap(20, 20), true);

    // Trimming keeps one clear pixel around the ink: 8 + 1 + 1 makes the width 10, and ink pasted
    // at x = 3 has its region start at 2, hence frameX -2.
    const auto pages = packAtlas({{"left", &left}, {"right", &right}, {"empty", &empty}});

    ASSERT_EQ(pages.size(), 1);
    for (const char* line : {
             R"(<TextureAtlas density="1.5">)",
             R"("left" x="2" y="2" width="10" height="10" frameX="-2" frameY="-4" frameWidth="40" frameHeight="30")",
             R"("right" x="2" y="2" width="10" height="10" frameX="-19" frameY="-4" frameWidth="40" frameHeight="30")",
             R"(width="1" height="1" frameX="0" frameY="0" frameWidth="20" frameHeight="20")",
         }) {
        EXPECT_THAT(pages[0].describe(1.5), testing::HasSubstr(line));
    }
}

TEST(AtlasTest, SpillsOntoFurtherPagesAndExtrudesEveryEdge) {
    std::map<std::string, Sprite> sprites;
    std::map<std::string, const Sprite*> named;
    for (uint8_t shade = 0; shade < 6; ++shade) {
        const std::string name = std::to_string(shade);
        // Map nodes stay put on insertion, so earlier pointers remain valid.
        named[name] = &(sprites[name] = Sprite::from(filled(1000, 1000, shade), true));
    }

    const auto pages = packAtlas(named);

    // Two squares of 1000 fit along 2048 but three do not, so a page holds four and six need a
    // second one.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].regions.size() + pages[1].regions.size(), sprites.size());
    for (const AtlasPage& page : pages) {
        EXPECT_LE(std::max(page.bitmap.width, page.bitmap.height), 2048);
        for (const auto& [name, region] : page.regions) {
            const Area& area = region.area;
            // These pixels lie diagonally just outside the region, at opposite corners.
            EXPECT_EQ(page.bitmap.at(area.x - 1, area.y - 1)[0], std::stoi(name));
            EXPECT_EQ(page.bitmap.at(area.x + area.width, area.y + area.height)[0], std::stoi(name));
        }
    }
}

}  // namespace
}  // namespace pellamor::pack
