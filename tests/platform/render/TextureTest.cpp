/*
 * Checks how PNG, JPEG and compressed texture files become bitmaps and textures, how bitmaps are
 * pasted and filled with noise, and how an atlas cuts its texture by an XML description. The files
 * are built or damaged in memory. They go in under the name 'coins', so a refusal is recognised as
 * an AssetError that names the asset.
 */
#include "platform/AssetError.h"
#include "platform/render/HandMadePng.h"
#include "platform/render/Ktx.h"
#include "platform/render/TextureAtlas.h"
#include "support/DrawingTest.h"

#include <gmock/gmock.h>

namespace pellamor {
namespace {

// Matches the name together with its quotes, so a message that merely contains the word is not
// enough.
auto namesTheAsset() {
    return testing::ThrowsMessage<AssetError>(testing::HasSubstr("'coins'"));
}

// Works on its own copy and swaps as many bytes as it puts in, so the length of the file and all
// later offsets stay as they were. That holds as long as the patch ends within the file.
std::string patched(std::string file, std::size_t offset, std::string_view bytes) {
    return file.replace(offset, bytes.size(), bytes);
}

/// Eight by eight grey pixels in a progressive JPEG whose first scan is followed by as many empty ones as asked.
std::string progressiveJpeg(int emptyScans) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside these literals. Without it a string would end at
    // its first zero.
    std::string file = "\xff\xd8\xff\xdb\0\x43\0"s + std::string(64, '\1') +
                       "\xff\xc2\0\x0b\x08\0\x08\0\x08\x01\x01\x11\0"s +                    // one component, the size
                       "\xff\xc4\0\x14\0\x01"s + std::string(15, '\0') + "\0"s +            // a code for no change
                       "\xff\xc4\0\x15\x10\x01\x01"s + std::string(14, '\0') + "\xe0\0"s +  // and for the end
                       "\xff\xda\0\x08\x01\x01\0\0\0\0\x7f"s;
    for (int scan = 0; scan < emptyScans; ++scan) {
        file += "\xff\xda\0\x08\x01\x01\0\x01\x3f\0\xbf"s;
    }
    return file + "\xff\xd9";
}

TEST(Bitmap, SurvivesAPngFileAndStaysPremultiplied) {
    UniformRandom random(1);
    const Bitmap bitmap = paintedBitmap(150, 90, [&](int, int) {
        const auto alpha = static_cast<Color>(random.index(256));
        // A premultiplied channel is never above its alpha, so each is drawn from 0 up to alpha.
        // PNG holds colours that are not multiplied, so saving divides and loading multiplies
        // again, and the exact comparison below shows that the rounding of both cancels out.
        const auto channel = [&] { return static_cast<Color>(random.index(alpha + 1)); };
        return alpha << 24 | channel() << 16 | channel() << 8 | channel();
    });
    EXPECT_TRUE(Bitmap::decode("coins", bitmap.encodePng()).pixels == bitmap.pixels);
}

TEST(Bitmap, ReadsAnInterlacedPngAsAPlainOne) {
    // Narrow and short ones leave some of the seven passes empty.
    for (const auto& [width, height] : {std::pair{37u, 23u}, {1u, 1u}, {5u, 1u}, {1u, 5u}, {3u, 2u}}) {
        // Alpha is the lowest byte here and is full, so premultiplying changes nothing. In the
        // widest picture x * 40 + y reaches 36 * 40 + 22 = 1462, which still fits into the two
        // bytes from bit 16 upwards.
        const auto color = [](std::uint32_t x, std::uint32_t y) { return (x * 40 + y) << 16 | (y * 30) << 8 | 0xff; };
        const auto decoded = [&](bool interlaced) {
            return Bitmap::decode(
                "coins", png::file(width, height, png::imageData(png::deflatedRows(width, height, interlaced, color)),
                                   interlaced));
        };
        const Bitmap plain = decoded(false);
        // Checks the plain picture at its last pixel before it serves as the measure for the
        // interlaced one. A decoded pixel has its alpha on top, the source colour has it at the
        // bottom, hence the shift by 8.
        EXPECT_EQ(plain.pixel(static_cast<int>(width) - 1, static_cast<int>(height) - 1) & 0xffffff,
                  color(width - 1, height - 1) >> 8 & 0xffffff);
        EXPECT_TRUE(decoded(true).pixels == plain.pixels) << width << " by " << height;
    }
}

TEST(Bitmap, ReadsAPngNoFurtherThanItsChunksAndItsLastRow) {
    const std::string rows = png::dataGoingOnPastTheLastRow(16, 8, 64);
    std::string chunks = png::imageData(rows, 1000);
    // The last chunk's checksum is wrong, which a reader finds only if it goes on inflating after the last row.
    chunks.back() ^= 1;
    const Bitmap bitmap = Bitmap::decode("coins", png::file(16, 8, chunks));
    EXPECT_EQ(bitmap.width * bitmap.height, 16 * 8);
    EXPECT_EQ(bitmap.pixel(15, 7), 0x80404040u);
    // The same rows with a correct checksum must give the same picture, so the damage above has
    // changed nothing that was read.
    EXPECT_TRUE(Bitmap::decode("coins", png::file(16, 8, png::imageData(rows))).pixels == bitmap.pixels);

    // A text that claims nearly 2 GB of a file that holds a few hundred bytes.
    const std::string lying = png::file(16, 8, png::chunk("tEXt", "Comment", 0x7ffffff0) + png::imageData(rows));
    // 0x7ffffff0 is 2147483632, so the message has to repeat the length that the chunk gives for
    // itself.
    EXPECT_THAT([&] { Bitmap::decode("coins", lying); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("claims 2147483632 bytes")));
}

TEST(Bitmap, PasteLeavesOutWhatOverhangs) {
    Bitmap bitmap(3, 3);
    // The stamp holds 1 2 above 3 4. At -1, -1 only its 4 lands, on the top left pixel. At 2, 2
    // only its 1 lands, on the bottom right one. At x = -5 it ends before the left edge and leaves
    // no trace.
    const Bitmap stamp = paintedBitmap(2, 2, [](int x, int y) { return 1 + x + 2 * y; });
    bitmap.paste(stamp, -1, -1);
    bitmap.paste(stamp, 2, 2);
    bitmap.paste(stamp, -5, 1);
    EXPECT_EQ(bitmap.pixels, paintedBitmap(3, 3, [](int x, int y) {
                                 return x + y == 0 ? 4 : x + y == 4 ? 1 : 0;
                             }).pixels);
}

TEST(Bitmap, NoiseVariesAndItsEdgesJoin) {
    const Bitmap noise = perlinNoise(120, 90, {.periodX = 50, .periodY = 40, .octaves = 2, .seed = 5});
    const auto level = [&](int x, int y) { return static_cast<int>(noise.pixel(x, y) & 0xff); };
    std::set<int> levels;
    // Stops at the shorter side, 90, so that along is valid both as a column and as a row.
    for (int along = 0; along < 90; ++along) {
        EXPECT_NEAR(level(0, along), level(119, along), 10);
        EXPECT_NEAR(level(along, 0), level(along, 89), 10);
        levels.insert(level(along, along));
    }
    // The set is sorted, so this is the highest level less the lowest. An even grey would pass the
    // edge checks above but fails here.
    EXPECT_GT(*levels.rbegin() - *levels.begin(), 40);
}

TEST(Bitmap, ReadsAJpegOfAReasonableNumberOfScans) {
    // The first scan and 99 empty ones make 100, which are read. One more, 101 in all, is refused.
    EXPECT_EQ(Bitmap::decode("coins", progressiveJpeg(99)).pixel(7, 7), 0xff808080u);
    EXPECT_THAT([&] { Bitmap::decode("coins", progressiveJpeg(100)); }, namesTheAsset());
}

TEST(Texture, RefusesBrokenAndOversizedFiles) {
    const std::string png = solidBitmap(8, 8, 0xffff0000).encodePng();
    const std::string hugeJpeg("\xff\xd8\xff\xc0\x00\x11\x08\x7f\xff\x7f\xff\x03", 12);
    // A chunk after the header that claims to be longer than all the rest of the file.
    const std::string longChunk = png.substr(0, 33) + std::string("\0\0\xff\x12sRGB\0", 9) + png.substr(33);
    // Offset 16 is the top byte of the PNG's width, which turns 8 into 0x7f000008. The JPEG comes
    // once with sides of 32767 and once with sides of 1, so the small one is refused for holding
    // nothing after its 12 bytes, not for its size.
    for (const std::string& file :
         {std::string(), std::string("GIF89a"), png.substr(0, 20), png.substr(0, 45), patched(png, 16, "\x7f"),
          longChunk, hugeJpeg, patched(hugeJpeg, 7, {"\0\1\0\1", 4})}) {
        EXPECT_THAT([&] { Texture::fromImage("coins", file); }, namesTheAsset());
    }

    const std::string ktx = redKtx();
    // The untouched file has to load first, so that each refusal below is due to the one change
    // made to it.
    EXPECT_EQ(Texture::fromCompressed("coins", ktx, {.density = 2}).size(), (Size{2, 2}));
    // Cut short twice; then a foreign format, a huge width, too many levels, endless metadata, a wrong length.
    for (const std::string& file :
         {png, ktx.substr(0, 30), ktx.substr(0, ktx.size() - 1), patched(ktx, 28, "\x01"), patched(ktx, 39, "\x7f"),
          patched(ktx, 56, "\x40"), patched(ktx, 63, "\xff"), patched(ktx, 64, "\x04")}) {
        EXPECT_THAT([&] { Texture::fromCompressed("coins", file); }, namesTheAsset());
    }
}

TEST(TextureAtlas, MeasuresByItsDensityAndFindsByPrefix) {
    // The density in the description, 2, counts for the measures and not the texture's own 4: a
    // frame of 20 by 12 pixels is 10 by 6 units.
    const TextureAtlas atlas("coins", Texture::blank(64, 64, {.density = 4}), R"(<TextureAtlas density="2">
        <SubTexture name="fx_1" x="0" y="0" width="10" height="10"/>
        <SubTexture name="fy" x="0" y="0" width="0" height="0" frameWidth="8" frameHeight="8"/>
        <SubTexture name="fx_0" x="54" y="8" width="10" height="6" frameX="-2" frameY="-4" frameWidth="20" frameHeight="12"/>
    </TextureAtlas>)");

    const Texture trimmed = atlas.getTexture("fx_0");
    EXPECT_EQ(trimmed.size(), (Size{10, 6}));
    // The frame starts 2 and 4 pixels before the stored part, so the content lies at 1, 2 and its
    // 10 by 6 pixels measure 5 by 3 units.
    EXPECT_EQ(trimmed.content(), (Rect{1, 2, 5, 3}));
    // Of a region 3 units wide the first unit is trimmed margin. The other 2 units are 4 pixels,
    // taken from x = 54, while the height of the content fits in whole.
    EXPECT_EQ(trimmed.region({0, 0, 3, 6}).source(), (Rect{54, 8, 4, 6}));
    EXPECT_EQ(atlas.getTexture("fy").size(), (Size{4, 4}));
    // A single texture is found by its full name only, whereas the list below goes by prefix and
    // is sorted by name, not by the order in the description.
    EXPECT_FALSE(atlas.getTexture("fx"));
    EXPECT_THAT(atlas.getTextures("fx"), testing::ElementsAre(testing::Field(&NamedTexture::name, "fx_0"),
                                                              testing::Field(&NamedTexture::name, "fx_1")));
}

TEST(TextureAtlas, RefusesABrokenDescription) {
    // In turn: nothing, a tag cut short, a foreign root, a density of zero, a part that reaches 5
    // + 4 = 9 in a texture 8 wide, and a width that is not a number.
    for (const char* xml : {"", "<TextureAtlas", "<font/>", R"(<TextureAtlas density="0"/>)",
                            R"(<TextureAtlas><SubTexture name="a" x="5" width="4" height="4"/></TextureAtlas>)",
                            R"(<TextureAtlas><SubTexture name="a" width="nan" height="4"/></TextureAtlas>)"}) {
        EXPECT_THAT([&] { TextureAtlas("coins", Texture::blank(8, 8), xml); }, namesTheAsset()) << xml;
    }
}

}  // namespace
}  // namespace pellamor
