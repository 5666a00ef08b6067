/*
 * Draws small scenes and compares the pixels that come out with colours worked out by hand, or
 * with a second way to draw the same scene: a bitmap painted without the renderer, images that go
 * through `render`, or a whole capture beside a window mended in parts. Tests that leave the
 * window's size and viewport alone can read stage units as pixels. A count of draw calls belongs
 * to the frame drawn last, so it is read before the next one. Sheets and layers are kept between
 * frames, which is why some tests draw a few frames before they compare.
 */
#include "platform/display/Image.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/Shapes.h"
#include "platform/display/SlicedImage.h"
#include "platform/render/Filters.h"
#include "platform/render/Ktx.h"
#include "platform/render/TextureSheet.h"
#include "platform/render/UploadsAhead.h"
#include "platform/shell/Surface.h"
#include "support/DrawingTest.h"

#include <GLES3/gl3.h>

namespace pellamor {
namespace {

constexpr Color RED = 0xff0000;
constexpr Color GREEN = 0x00ff00;
constexpr Color BLUE = 0x0000ff;
constexpr Color OPAQUE = 0xff000000;

/// 20 by 20: red and green above, blue and white below.
Bitmap quarters() {
    return paintedBitmap(20, 20, [](int x, int y) {
        return OPAQUE | std::array{RED, GREEN, BLUE, WHITE}[x / 10 + y / 10 * 2];
    });
}

Texture solid(Color color) {
    return Texture::fromBitmap(solidBitmap(10, 10, OPAQUE | color));
}

Ref<ColorMatrixFilter> adjusted(void (ColorMatrixFilter::*adjust)(float), float amount) {
    auto filter = std::make_shared<ColorMatrixFilter>();
    (*filter.*adjust)(amount);
    return filter;
}

using Drawing = DrawingTest;

TEST_F(Drawing, FitsTheStageIntoItsViewportAndLeavesTheRestBlack) {
    window.resize(300, 200);
    stage.setViewport({50, 0, 200, 200});
    // Reaches past the stage on all sides, so black at x 49 and 250 shows that the viewport cuts
    // it off. The stage is drawn at twice its size here: the red quad from 10 to 20 covers the
    // pixels from 50 + 20 = 70 to 89.
    place<Quad>(stage, {-50, -50}, 200, 200, BLUE);
    place<Quad>(stage, {10, 10}, 10, 10, RED);
    EXPECT_TRUE(shows({{49, 100, BLACK}, {50, 100, BLUE}, {249, 199, BLUE}, {250, 100, BLACK}}));
    EXPECT_TRUE(shows({{69, 20, BLUE}, {70, 20, RED}, {89, 39, RED}, {89, 40, BLUE}}));
}

TEST_F(Drawing, AppliesTransformTintAlphaAndVisibility) {
    const Texture texture = Texture::fromImage("quarters", quarters().encodePng());
    place<Image>(stage, {20, 0}, texture).setRotation(PI / 2);
    place<Image>(stage, {50, 0}, texture).setScaleX(-1);
    place<Image>(stage, {60, 0}, texture).setColor(0x8040ff);
    place<Quad>(stage, {0, 50}, 100, 20, BLUE);
    auto& faded = place<Sprite>(stage, {0, 50});
    faded.setAlpha(0.5F);
    faded.add<Image>(texture).setAlpha(0.5F);
    place<Image>(faded, {50, 0}, texture).setVisible(false);

    EXPECT_TRUE(shows({{15, 5, RED}, {15, 15, GREEN}, {45, 5, RED}, {35, 5, GREEN}, {75, 15, 0x8040ff}}));
    // Alphas multiply down the tree: 0.5 * 0.5 leaves a quarter of red, 0x40, over three quarters
    // of blue, 0xbf.
    EXPECT_TRUE(shows({{5, 55, 0x4000bf}, {55, 55, BLUE}}));
}

TEST_F(Drawing, ShowsTheChosenPartOfATexture) {
    const Texture texture = Texture::fromBitmap(quarters());
    auto& cut = stage.add<Image>(texture.framed({20, 0, 20, 20}, {40, 20}));
    // The frame is 40 wide with the picture in its right half. Cutting it at 0.75 leaves 30 units
    // of it, and a width of 30 draws those at full size: 20 empty, then the picture's first 10
    // columns.
    cut.setTexCoords(Corner::TopRight, {0.75F, 0});
    cut.setTexCoords(Corner::BottomRight, {0.75F, 1});
    cut.setWidth(30);
    auto& transposed = place<Image>(stage, {0, 50}, texture);
    transposed.setTexCoords(Corner::TopRight, {0, 1});
    transposed.setTexCoords(Corner::BottomLeft, {1, 0});

    EXPECT_TRUE(shows({{19, 5, BLACK}, {20, 5, RED}, {29, 15, BLUE}, {30, 5, BLACK}, {15, 55, BLUE}, {5, 65, GREEN}}));
}

TEST_F(Drawing, SmoothsAsAsked) {
    const Texture stripes = Texture::fromBitmap(
        paintedBitmap(64, 64, [](int x, int) { return OPAQUE | (x % 4 == 0 ? WHITE : BLACK); }), {.mipmaps = true});
    auto& image = stage.add<Image>(stripes);
    image.setScale(10);
    // The centre of pixel 9 lies at 0.95 of a texel, between the centres at 0.5 (white) and 1.5
    // (black), so 55 percent of white remains: 0x8c.
    EXPECT_TRUE(shows({{9, 5, 0x8c8c8c}}));
    image.setSmoothing(Smoothing::None);
    EXPECT_TRUE(shows({{9, 5, WHITE}}));
    image.setScale(0.125F);
    image.setSmoothing(Smoothing::Trilinear);
    // At an eighth of the size a pixel takes in two stripes, and with one column in four white the
    // mean is 0x40.
    EXPECT_TRUE(shows({{4, 4, 0x404040}}));
}

TEST_F(Drawing, SlicesKeepTheirBordersAndShapesTheirRoundCorners) {
    const Texture framed = Texture::fromBitmap(paintedBitmap(20, 20, [](int x, int y) {
        return OPAQUE | (std::min({x, y, 19 - x, 19 - y}) < 4 ? RED : BLUE);
    }));
    stage.add<SlicedImage>(SlicedTexture::nine(framed, {6, 6, 8, 8})).setSize({100, 30});
    // Three slices keep the height of the ends only: the red border of 4 pixels is still 4 high at
    // the top, but across it is stretched with the width, 40 / 20 = 2 times, so x 56 is red.
    place<SlicedImage>(stage, {50, 40}, SlicedTexture::three(framed, 6, 8, Direction::Vertical)).setSize({40, 60});
    place<Circle>(stage, {0, 50}, 20, GREEN).setAlpha(0.5F);

    EXPECT_TRUE(shows({{3, 15, RED}, {4, 15, BLUE}, {95, 25, BLUE}, {96, 15, RED}, {50, 26, RED}}));
    EXPECT_TRUE(shows({{70, 43, RED}, {70, 44, BLUE}, {56, 70, RED}, {70, 95, BLUE}}));
    EXPECT_TRUE(shows({{20, 70, 0x008000}, {1, 70, 0x008000}, {7, 57, 0x008000}, {4, 54, BLACK}, {35, 85, BLACK}}));
    // (4, 54) lies in the circle's box but more than 22 from its centre at (20, 70), beyond the
    // radius of 20, so the hit goes through to the stage.
    EXPECT_EQ(stage.hitTest({4, 54}), &stage);
    EXPECT_NE(stage.hitTest({7, 57}), &stage);
}

TEST_F(Drawing, ClipsNestAndTurn) {
    auto& outer = stage.add<Sprite>();
    outer.setClipRect(Rect{0, 0, 30, 30});
    auto& inner = outer.add<Sprite>();
    inner.setClipRect(Rect{10, 10, 50, 50});
    inner.add<Quad>(100, 100, RED);
    place<Quad>(stage, {40, 0}, 10, 10, RED);
    auto& diamond = place<Sprite>(stage, {70, 70});
    diamond.setRotation(PI / 4);
    diamond.setClipRect(Rect{-14, -14, 28, 28});
    place<Quad>(diamond, {-50, -50}, 100, 100, GREEN);

    EXPECT_TRUE(shows({{9, 15, BLACK}, {10, 10, RED}, {29, 29, RED}, {30, 15, BLACK}, {45, 5, RED}}));
    // The turned clip reaches 14 * 1.414 = 19.8 from (70, 70) along the axes, and less towards the
    // corners: (57, 57) would be green if the clip were taken for an upright box.
    EXPECT_TRUE(shows({{70, 53, GREEN}, {86, 70, GREEN}, {57, 57, BLACK}, {83, 83, BLACK}}));
}

TEST_F(Drawing, MasksByAlphaAndInverted) {
    stage.add<Quad>(100, 100, BLUE);
    auto& content = place<Quad>(stage, {10, 10}, 80, 80, RED);
    const auto holes = make<Sprite>();
    holes->add<Circle>(10);
    place<Quad>(*holes, {40, 0}, 20, 20).setAlpha(0.25F);
    holes->add<Quad>(80, 80).setAlpha(0);

    // A mask without a parent is placed in the coordinates of what it masks, so the circle's
    // centre comes to (10, 10) + (10, 10) = (20, 20). Its alpha decides how much shows: 0.25
    // leaves a quarter of the red, and 0 none.
    content.setMask(holes);
    EXPECT_TRUE(shows({{20, 20, RED}, {11, 11, BLUE}, {60, 20, 0x4000bf}, {50, 70, BLUE}}));
    content.setMask(holes, true);
    // Inverted, the mask's quad lets 1 - 0.25 = 0.75 of the red through, 0xbf. The inversion ends
    // at the content's own edge, so (5, 5) stays blue.
    EXPECT_TRUE(shows({{20, 20, BLUE}, {11, 11, RED}, {60, 20, 0xbf0040}, {50, 70, RED}, {5, 5, BLUE}}));
    holes->removeChildren();
    EXPECT_TRUE(shows({{20, 20, RED}}));
    content.setMask(holes);
    EXPECT_TRUE(shows({{20, 20, BLUE}}));

    auto& slot = place<Quad>(stage, {50, 50}, 10, 10);
    slot.setVisible(false);
    // A mask that is itself on the stage masks where it stands, at 50 and not at 10 + 50, and
    // being invisible does not stop it.
    content.setMask(refTo(slot));
    EXPECT_TRUE(shows({{49, 55, BLUE}, {50, 50, RED}, {60, 55, BLUE}}));
    EXPECT_EQ(window.drawCalls(), 2);
}

TEST_F(Drawing, ColorMatricesNestFromTheInsideOut) {
    auto& group = stage.add<Sprite>();
    auto& image = group.add<Image>(solid(RED));
    place<Quad>(group, {20, 0}, 10, 10, GREEN).setAlpha(0.5F);

    image.setFilter(adjusted(&ColorMatrixFilter::adjustHue, 2.0F / 3));
    EXPECT_TRUE(shows({{5, 5, GREEN}}));
    EXPECT_EQ(window.drawCalls(), 2);
    // The group's filter gets what the image's filter made, so the grey is that of green. The
    // other way round, the grey of red would come first and have no hue left to turn.
    group.setFilter(adjusted(&ColorMatrixFilter::adjustSaturation, -1));
    EXPECT_TRUE(shows({{5, 5, 0x969696}, {25, 5, 0x4b4b4b}}));

    const auto twice = adjusted(&ColorMatrixFilter::adjustBrightness, 0.5F);
    // Green goes from (0, 1, 0) to (0.5, 1.5, 0.5) and then halfway towards 0.5, to (0.5, 1, 0.5).
    // Cutting the 1.5 down to 1 between the two adjustments would give 0.75 there.
    twice->adjustContrast(-0.5F);
    group.setFilter(twice);
    EXPECT_TRUE(shows({{5, 5, 0x80ff80}, {15, 5, BLACK}}));
}

TEST_F(Drawing, GlowFadesOutwardBehindTheObject) {
    place<Quad>(stage, {30, 30}, 40, 40, BLUE).setFilter(std::make_shared<GlowFilter>(RED, 1, 10));
    EXPECT_TRUE(shows({{30, 50, BLUE}, {18, 50, BLACK}, {50, 81, BLACK}}));
    const Bitmap picture = window.capture();
    const auto red = [&](int x, int y) { return static_cast<int>(picture.pixel(x, y) >> 16 & 0xff); };
    EXPECT_GT(red(29, 50), 150);
    EXPECT_GT(red(29, 50), red(25, 50));
    EXPECT_GT(red(25, 50), 20);
    // Both pixels are the fifth outside the edge, one to the left and one below, so the glow
    // should be about as strong.
    EXPECT_NEAR(red(25, 50), red(50, 74), 3);
}

TEST_F(Drawing, DisplacementFollowsItsMap) {
    const Texture map =
        Texture::fromBitmap(paintedBitmap(40, 80, [](int, int y) { return OPAQUE | (y < 20 ? WHITE : 0x808080); }));
    const auto filter = std::make_shared<DisplacementFilter>(map, Point{20, 0});
    place<Quad>(stage, {30, 30}, 40, 40, RED).setFilter(filter);
    // White lies half above the neutral grey, and half of 20 moves the quad 10 to the left in the
    // map's top 20 rows; grey leaves it in place.
    EXPECT_TRUE(shows({{21, 40, RED}, {61, 40, BLACK}, {28, 60, BLACK}, {68, 60, RED}}));
    filter->mapPoint.y = -20;
    EXPECT_TRUE(shows({{21, 40, BLACK}, {61, 40, RED}}));
}

TEST_F(Drawing, ParticlesAddTheirLightEvenThroughAMask) {
    stage.add<Quad>(100, 100, BLUE);
    EmitterConfig config{.maxParticles = 1, .startSize = {20}, .endSize = {20}, .blending = ADDITIVE};
    config.startColor = config.endColor = {1, 0, 0, 0.5F};
    auto& sparks = stage.add<ParticleSystem>(config, solid(WHITE));
    sparks.setEmitter({50, 50});
    sparks.start();
    sparks.advanceTime(Runtime::STEP);

    // Adding half of red leaves the blue whole, 0x8000ff, where plain blending would halve it.
    EXPECT_TRUE(shows({{41, 41, 0x8000ff}, {39, 50, BLUE}}));
    sparks.setMask(make<Circle>(50));
    EXPECT_TRUE(shows({{41, 41, 0x8000ff}}));
}

TEST_F(Drawing, MergesAlternatingSheetsWithoutChangingWhatIsOnTop) {
    const std::array sheets{solid(RED), solid(GREEN)};
    for (int tile = 0; tile < 25; ++tile) {
        const Point corner{static_cast<float>(tile % 5 * 20), static_cast<float>(tile / 5 * 20)};
        for (int layer = 0; layer < 3; ++layer) {
            // The layers of a tile overlap, but those of different tiles do not: 8 + 10 = 18 stays
            // below the 20 between tiles. So the 75 images can go layer by layer in 3 calls,
            // though the sheets alternate.
            place<Image>(stage, corner + Point{4, 4} * static_cast<float>(layer), sheets[layer % 2]);
        }
    }
    EXPECT_TRUE(shows({{82, 82, RED}, {86, 86, GREEN}, {90, 90, RED}}));
    EXPECT_EQ(window.drawCalls(), 3);
}

TEST_F(Drawing, AHeapOfOverlappingImagesComesOutInTreeOrder) {
    const std::array colors{RED, GREEN, BLUE};
    const std::array sheets{solid(RED), solid(GREEN), solid(BLUE)};
    Bitmap expected = solidBitmap(100, 100, OPAQUE);
    for (int count = 0; count < 600; ++count) {
        const int sheet = decorRandom().index(3);
        const int x = decorRandom().index(110) - 10;
        const int y = decorRandom().index(110) - 10;
        const int width = decorRandom().coin() ? 10 : 4;
        auto& holder = place<Sprite>(stage, {static_cast<float>(x), static_cast<float>(y)});
        holder.setClipRect(Rect{0, 0, static_cast<float>(width), 10});
        holder.add<Image>(sheets[sheet]);
        // Repeats each step on a bitmap. With opaque colours and whole coordinates, pasting in the
        // same order must give the same pixels, so they can be compared exactly.
        expected.paste(solidBitmap(width, 10, OPAQUE | colors[sheet]), x, y);
    }
    EXPECT_TRUE(window.capture().pixels == expected.pixels);
}

/// Draws as `Image` does, by way of `render`, which the renderer takes for plain images only.
class RenderedImage final : public Image {
public:
    using Image::Image;
};

/// A pile of images from a few sheets, among clips, filters and masks, built again and again from one recipe.
class ImagePile {
public:
    // Draws the random numbers once and keeps them, so that `build` gives the same pile for each
    // `Kind`. The sheets are shared by both builds too.
    ImagePile() {
        for (int index = 0; index < 300; ++index) {
            _items.push_back(
                {decorRandom().index(4),
                 decorRandom().index(8),
                 {static_cast<float>(decorRandom().index(120)) - 10, static_cast<float>(decorRandom().index(120)) - 10},
                 static_cast<float>(decorRandom().index(8)) * 0.4F,
                 decorRandom().coin(),
                 decorRandom().index(6)});
        }
    }

    template <class Kind>
    void build(Sprite& stage) const {
        stage.removeChildren();
        stage.add<Kind>(_sheets[0]).setScale(10);  // opaque over the whole window
        Sprite* holder = &stage;
        for (const Item& item : _items) {
            // Holders 3 to 7 match no branch and keep the last one, so runs of images gather in
            // the same clip or filter.
            if (item.holder == 0) {
                holder = &stage;
            } else if (item.holder == 1) {
                holder = &stage.add<Sprite>();
                holder->setClipRect(Rect{item.at.x, item.at.y, 30, 20});
                holder->setAlpha(item.faded ? 0.75F : 1);
            } else if (item.holder == 2) {
                holder = &stage.add<Sprite>();
                holder->setFilter(_recolor);
            }
            Kind& image = holder->add<Kind>(_sheets[item.sheet]);
            image.setPosition(item.at);
            image.setRotation(item.turn);
            image.setScale(1 + static_cast<float>(item.look % 3));
            image.setAlpha(item.faded ? 0.5F : 1);
            image.setColor(item.look == 4 ? 0x80c0ff : WHITE);
            image.setSmoothing(item.look == 5 ? Smoothing::Trilinear : Smoothing::Bilinear);
        }
        auto& masked = stage.add<Sprite>();
        masked.add<Kind>(_sheets[1]).setScale(3);
        masked.setMask(make<Circle>(20));

        // What one image must not hand on to the next, on a sheet of its own so that its batch is the only one of
        // its kind: a clip that the batch's scissor does not cover...
        auto& left = stage.add<Sprite>();
        left.setClipRect(Rect{0, 0, 50, 50});
        // Reaches from 45 to 55, past its clip's edge at 50, so it has to be cut, while the next
        // one lies well inside and needs no cutting.
        left.add<Kind>(_lone).setPosition({45, 45});
        left.add<Kind>(_lone).setPosition({10, 10});
        auto& right = stage.add<Sprite>();
        right.setClipRect(Rect{50, 50, 50, 50});
        right.add<Kind>(_lone).setPosition({60, 60});
        right.add<Kind>(_lone).setPosition({62, 62});
        // ...and a colour matrix.
        auto& recolored = right.add<Sprite>();
        recolored.setFilter(_recolor);
        recolored.add<Kind>(_lone).setPosition({75, 75});
    }

private:
    struct Item {
        int sheet;
        int holder;  // the stage, a new clip, a new filtered group, or the last of these
        Point at;
        float turn;
        bool faded;
        int look;
    };

    std::array<Texture, 4> _sheets{solid(BLUE), Texture::fromBitmap(quarters()),
                                   Texture::fromBitmap(solidBitmap(10, 10, 0x80402000)),
                                   Texture::fromBitmap(quarters(), {.mipmaps = true})};
    Texture _lone = Texture::fromBitmap(solidBitmap(10, 10, 0x80204000));
    Ref<ColorMatrixFilter> _recolor = adjusted(&ColorMatrixFilter::adjustHue, 0.25F);
    std::vector<Item> _items;
};

TEST_F(Drawing, PlainImagesComeOutAsTheirRenderDrawsThem) {
    for (int pile = 0; pile < 4; ++pile) {
        const ImagePile images;
        images.build<RenderedImage>(stage);
        // A layer that holds what it held last time is not drawn again, nor counted: the first frame uploads the
        // sheets, the second draws the layers from them, and the third keeps those.
        window.capture();
        window.capture();
        const Bitmap rendered = window.capture();
        const int renderedCalls = window.drawCalls();
        images.build<Image>(stage);
        // The pixels must be equal to the bit, and the equal number of calls shows that the short
        // way merges as much as `render` does.
        EXPECT_TRUE(window.capture().pixels == rendered.pixels) << pile;
        EXPECT_EQ(window.drawCalls(), renderedCalls) << pile;
    }
}

/// Over a thousand images in one sprite, most of them joining the batch of the one before by the short way, from two
/// sheets, some hidden, some across the edge and some beyond it.
template <class Kind>
void buildLongRow(Sprite& stage, const std::array<Texture, 2>& sheets, bool clipped) {
    stage.removeChildren();
    auto& row = stage.add<Sprite>();
    if (clipped) {
        row.setClipRect(Rect{10, 10, 80, 80});
    }
    for (int index = 0; index < 1500; ++index) {
        // One image from the other sheet ends what can be drawn at once, and the rest go one by one.
        Kind& image = row.add<Kind>(sheets[index == 1300 || index == 1400 ? 1 : 0]);
        // The strides of 37 and 53 spread the images over -20 to 119, so that some cross the edge
        // of the window and some lie outside it. Positions worked out from the index make both
        // builds the same.
        image.setPosition({static_cast<float>(index * 37 % 140 - 20), static_cast<float>(index * 53 % 140 - 20)});
        image.setRotation(static_cast<float>(index % 7) * 0.3F);
        image.setVisible(index % 97 != 5);
        image.setAlpha(index % 89 == 3 ? 0 : index % 13 == 0 ? 0.5F : 1);
        image.setColor(index % 11 == 0 ? 0x80c0ff : WHITE);
    }
}

TEST_F(Drawing, ALongRowOfImagesComesOutAsTheirRenderDrawsThem) {
    const auto halfSeen = [](Color color) {
        // Half transparent, so that overlaps change with the order of drawing, and with a
        // gradient, so that a wrong place in the sheet shows. No channel goes above 15 * 8 = 120,
        // which stays below the alpha of 0x80.
        return paintedBitmap(16, 16, [=](int x, int y) { return 0x80000000 | color | (x * 8) << 16 | (y * 8) << 8; });
    };
    const std::array sheets{Texture::fromBitmap(halfSeen(0x10)), Texture::fromBitmap(halfSeen(0x40))};
    for (const bool clipped : {false, true}) {
        buildLongRow<RenderedImage>(stage, sheets, clipped);
        const Bitmap rendered = window.capture();
        const int renderedCalls = window.drawCalls();
        buildLongRow<Image>(stage, sheets, clipped);
        EXPECT_TRUE(window.capture().pixels == rendered.pixels) << clipped;
        EXPECT_EQ(window.drawCalls(), renderedCalls) << clipped;
    }
}

TEST_F(Drawing, SheetsAskedForAheadGoOneAFrameAndOnlyWhileFramesAreDrawn) {
    UploadsAhead& ahead = UploadsAhead::instance();
    const std::array sheets{solid(RED), solid(GREEN), solid(BLUE)};
    const auto frame = [&] {
        runtime.step();
        window.surface().present(stage);
    };
    const auto uploaded = [&] {
        return std::ranges::count_if(sheets, [](const Texture& texture) { return texture.sheet()->attachment(); });
    };
    ahead.add(sheets[0]);
    EXPECT_FALSE(ahead.isWaiting()) << "no frame has been drawn";

    frame();
    // The first sheet is asked for twice here, yet two frames must be enough to empty the queue.
    for (const Texture& texture : {sheets[0], sheets[1], sheets[0]}) {
        ahead.add(texture);
    }
    EXPECT_TRUE(ahead.isWaiting());
    frame();
    EXPECT_EQ(uploaded(), 1);
    EXPECT_TRUE(ahead.isWaiting());
    frame();
    EXPECT_EQ(uploaded(), 2);
    EXPECT_FALSE(ahead.isWaiting()) << "each sheet once";
    ahead.add(sheets[1]);
    EXPECT_FALSE(ahead.isWaiting()) << "it has its copy";

    ahead.add(sheets[2]);
    EXPECT_TRUE(ahead.isWaiting());
    // A second of steps with no `present`: the waiting sheet is given up instead of kept for a
    // frame that may not come.
    for (int step = 0; step < 60; ++step) {
        runtime.step();
    }
    EXPECT_FALSE(ahead.isWaiting()) << "no frames are drawn any more";
    EXPECT_EQ(uploaded(), 2);
}

TEST_F(Drawing, SheetsAreAskedForAheadWhenFramesComeSlowerThanTheSteps) {
    UploadsAhead& ahead = UploadsAhead::instance();
    // A frame every 30 ms, and between them one or two steps of 1/60 s, as on a slow machine.
    constexpr double FRAME_SECONDS = 0.030;
    constexpr int FRAMES = 12;
    std::vector<Texture> asked;
    double clock = 0;
    window.surface().present(stage);
    for (int frame = 0; frame < FRAMES; ++frame) {
        clock += FRAME_SECONDS;
        // Keeps the steps from running ahead of the clock: 0.03 s has room for one step, 0.06 s
        // for three, so the second frame comes after two more.
        while (runtime.elapsed() + Runtime::STEP <= clock) {
            runtime.step();
            asked.push_back(solid(RED));
            ahead.add(asked.back());
            EXPECT_TRUE(ahead.isWaiting()) << "at " << runtime.elapsed() << " s";
        }
        window.surface().present(stage);
    }
    // Twelve frames last 0.36 s, with about 21 steps and a sheet asked for in each. At one sheet a
    // frame some are still waiting, and as many frames again as there are sheets must clear them.
    for (std::size_t frame = 0; frame < asked.size(); ++frame) {
        window.surface().present(stage);
    }
    EXPECT_TRUE(std::ranges::all_of(asked, [](const Texture& texture) { return texture.sheet()->attachment(); }));
}

TEST_F(Drawing, PicturesTakenWithoutAWindowKeepALayerOnceItsSheetHasStoppedChanging) {
    // A sheet that is written to now and then, as those of text are, under a mask, which is drawn apart in layers.
    const Texture sheet = Texture::fromBitmap(solidBitmap(20, 20, OPAQUE | RED));
    auto& masked = stage.add<Sprite>();
    masked.add<Image>(sheet).setScale(5);
    masked.setMask(make<Circle>(50));
    for (int frame = 0; frame < 3; ++frame) {
        window.capture();
    }
    const int kept = window.drawCalls();
    for (int write = 0; write < 3; ++write) {
        sheet.write(solidBitmap(10, 10, OPAQUE | (write % 2 == 0 ? GREEN : BLUE)), 0, 0);
        window.capture();
        EXPECT_GT(window.drawCalls(), kept) << "its layers show the new pixels";
        window.capture();
        window.capture();
        EXPECT_EQ(window.drawCalls(), kept) << "they hold what they held in the frame before";
    }
}

TEST_F(Drawing, AnOpaquePictureOverTheWholeWindowHidesWhatCameBefore) {
    place<Image>(stage, {10, 10}, Texture::fromBitmap(quarters()));
    place<Quad>(stage, {30, 30}, 20, 20, GREEN).setAlpha(0.5F);
    auto& cover = stage.add<Image>(solid(BLUE));
    place<Quad>(stage, {60, 60}, 10, 10, RED);

    for (const auto& [width, calls] : {std::pair{10.0F, 2}, {9.9F, 4}}) {
        // At 10 the cover is 100 wide and leaves itself and the red quad to draw, 2 calls. At 9.9
        // a strip of one pixel stays open on the right, so all four objects are drawn.
        cover.setScaleX(width);
        cover.setScaleY(10);
        EXPECT_TRUE(shows({{15, 15, BLUE}, {35, 35, BLUE}, {65, 65, RED}})) << width;
        EXPECT_EQ(window.drawCalls(), calls) << width;
    }
}

/// What the window shows, with its rows turned the way of a bitmap's.
Bitmap windowPixels(int width, int height) {
    Bitmap upward(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upward.pixels.data());
    Bitmap bitmap(width, height);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // OpenGL hands out the bottom row first, so row 0 of the result is the last row read.
        std::copy_n(&upward.pixels[(height - 1 - y) * row], row, &bitmap.pixels[y * row]);
    }
    return bitmap;
}

TEST_F(Drawing, TheWindowRedrawsWhatChangedAsIfItWereDrawnWhole) {
    place<Image>(stage, {0, 0}, Texture::fromBitmap(quarters())).setScale(5);
    auto& patch = place<Quad>(stage, {85, 85}, 10, 10, GREEN);
    auto& mover = place<Quad>(stage, {10, 10}, 10, 10, RED);
    mover.setAlpha(0.5F);
    const auto glow = std::make_shared<GlowFilter>(RED, 1, 6);
    auto& glowing = place<Quad>(stage, {60, 60}, 20, 20, BLUE);
    glowing.setFilter(glow);
    const auto colors = adjusted(&ColorMatrixFilter::adjustHue, 0.25F);
    place<Image>(stage, {70, 10}, solid(GREEN)).setFilter(colors);
    const Texture sheet = Texture::blank(20, 20);
    place<Image>(stage, {30, 70}, sheet);
    // Over a third of the window: a long way moved, it is drawn whole on what stayed below it.
    auto& sweep = place<Quad>(stage, {0, 0}, 60, 60, BLUE);
    sweep.setAlpha(0.5F);
    Size size{100, 100};
    const auto sweepTo = [&](Point to) { return [&sweep, to] { sweep.setPosition(to); }; };

    // The changes build on one another: each starts from the scene and the window that the one
    // before it left, so their order matters. A nudge, for example, is a short move only because a
    // sweep came before it.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"a move",
         [&] {
             mover.setPosition({12, 15});
         }},
        {"a layer's content", [&] { glowing.setColor(GREEN); }},
        {"a layer's effect", [&] { glow->color = GREEN; }},
        {"a colour matrix", [&] { colors->adjustHue(0.25F); }},
        {"a sheet's pixels", [&] { sheet.write(quarters(), 0, 0); }},
        {"two far apart",
         [&] {
             mover.setPosition({14, 12});
             colors->adjustHue(0.25F);
         }},
        {"a disappearance", [&] { mover.setVisible(false); }},
        {"nothing again", [] {}},
        {"a sweep", sweepTo({40, 40})},
        {"a nudge of the sweep", sweepTo({38, 37})},
        {"a change below the sweep", [&] { patch.setColor(RED); }},
        {"a nudge after it", sweepTo({36, 38})},
        {"a sweep back and a change below it",
         [&] {
             sweep.setPosition({0, 0});
             patch.setColor(GREEN);
         }},
        {"a nudge back", sweepTo({2, 3})},
        {"a narrower window",
         [&] {
             size = {90, 100};
             useScreen(90, 100);
         }},
        {"a sweep in it", sweepTo({30, 40})},
        {"a nudge in it", sweepTo({28, 38})},
    };
    gl::Renderer& renderer = window.surface().renderer();
    // The first frames upload sheets and fill layers. Only when that is done can the change called
    // "nothing" pass with no draw calls.
    for (int first = 0; first < 2; ++first) {
        renderer.drawToWindow(stage, 100, 100);
    }
    const auto colorsOf = [](Bitmap bitmap) {
        // Alpha is left out of the comparison by setting each fourth byte to 0, in a copy, as the
        // bitmap is passed by value.
        for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) {
            bitmap.pixels[alpha] = 0;
        }
        return bitmap.pixels;
    };
    for (const auto& [change, make] : changes) {
        make();
        const auto [width, height] = size;
        renderer.drawToWindow(stage, static_cast<int>(width), static_cast<int>(height));
        const int drawCalls = renderer.drawCalls();
        EXPECT_TRUE(colorsOf(windowPixels(static_cast<int>(width), static_cast<int>(height))) ==
                    colorsOf(window.capture()))
            << "after " << change;
        // Checks both ways: an unchanged scene must cost no call, and a changed one at least one.
        EXPECT_EQ(drawCalls == 0, change.starts_with("nothing")) << "after " << change;
    }
}

TEST_F(Drawing, ManyChangesFarApartAreMendedInPiecesInNoMoreCallsThanTheWholeFrame) {
    constexpr int SIDE = 300;
    useScreen(SIDE, SIDE);
    place<Image>(stage, {0, 0}, Texture::fromBitmap(quarters())).setScale(15);
    // The boxes around two bars that cross would overlap.
    auto& across = place<Quad>(stage, {40, 150}, 220, 8, GREEN);
    auto& down = place<Quad>(stage, {150, 40}, 8, 220, GREEN);
    // Over all the pieces: even pictures, which are cut to them, and a turned one, which is not.
    auto& veil = place<Image>(stage, {5, 3}, Texture::fromBitmap(quarters()));
    veil.setScale(14.3F);
    veil.setAlpha(0.5F);
    veil.setSmoothing(Smoothing::Bilinear);
    auto& turned = place<Image>(stage, {150, 10}, solid(BLUE));
    turned.setScale(14);
    turned.setRotation(0.4F);
    turned.setAlpha(0.5F);
    // More than the pieces that one frame is mended in, so that some join.
    std::vector<Quad*> movers;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            auto& mover = place<Quad>(stage, {5.0F + 42.0F * column, 8.0F + 48.0F * row}, 6, 6, RED);
            mover.setAlpha(0.5F);
            movers.push_back(&mover);
        }
    }
    gl::Renderer& renderer = window.surface().renderer();
    renderer.drawToWindow(stage, SIDE, SIDE);
    const auto colorsOf = [](Bitmap bitmap) {
        for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) {
            bitmap.pixels[alpha] = 0;
        }
        return bitmap.pixels;
    };
    // The half steps put edges between pixels, and the step of 9 takes each mover of 6 clear of
    // its old place, so that both places need mending.
    for (const Point step : {Point{2, 1}, Point{-1, 3}, Point{0.5F, -2.5F}, Point{9, 0}}) {
        for (Quad* mover : movers) {
            mover->setPosition(mover->position() + step);
        }
        for (Quad* bar : {&across, &down}) {
            bar->setColor(bar->color() == GREEN ? BLUE : GREEN);
        }
        renderer.drawToWindow(stage, SIDE, SIDE);
        const int drawCalls = renderer.drawCalls();
        const Bitmap whole = window.capture();
        EXPECT_TRUE(colorsOf(windowPixels(SIDE, SIDE)) == colorsOf(whole))
            << "after a step of " << step.x << "," << step.y;
        // `window.drawCalls()` now counts the capture, a whole frame of the same scene.
        EXPECT_LE(drawCalls, window.drawCalls());
    }
}

TEST_F(Drawing, OneBatchMayOutgrowItsIndices) {
    // 16,400 quads have 65,600 corners, more than the 65,536 that a 16-bit index can tell apart.
    // The green quad comes last, so its corners lie past that limit.
    for (int count = 0; count < 16'400; ++count) {
        stage.add<Quad>(1, 1, RED);
    }
    place<Quad>(stage, {50, 50}, 5, 5, GREEN);
    EXPECT_TRUE(shows({{0, 0, RED}, {52, 52, GREEN}}));
}

TEST_F(Drawing, TexturesComeBackAfterALostContextAndGoWithTheirLastUser) {
    const Texture sheet = Texture::blank(20, 20);
    stage.add<Image>(sheet);
    place<Image>(stage, {30, 0}, Texture::fromImage("quarters", quarters().encodePng()));
    auto& compressed = place<Image>(stage, {60, 0}, Texture::fromCompressed("red", redKtx(), {.mipmaps = true}));
    compressed.setSmoothing(Smoothing::Trilinear);
    EXPECT_TRUE(shows({{15, 15, BLACK}}));

    // The offset counts from the region's corner and may lead out of the region: (10 + 2, 10 - 10)
    // puts the picture at (12, 0) of the sheet. So (15, 15) shows its pixel (3, 15), blue, and
    // (15, 5), above the region, its pixel (3, 5), red, while column 11 stays black. The sheet has
    // been drawn once by now, so the write must also reach a texture already in use.
    sheet.region({10, 10, 10, 10}).write(quarters(), 2, -10);
    // The second round runs in a renewed context: the same pixels and the same count must come
    // back there, with no new write or load by the test.
    for (int context = 0; context < 2; ++context) {
        EXPECT_TRUE(shows({{11, 15, BLACK}, {15, 15, BLUE}, {15, 5, RED}, {45, 5, GREEN}, {62, 2, RED}}));
        EXPECT_EQ(window.surface().renderer().textureCount(), 3);
        window.surface().renewContext();
    }

    // Brings the three textures into the context renewed last, before their images go.
    window.capture();
    stage.disposeChildren();
    runtime.step();
    window.capture();
    // `sheet` is still held by the variable above, while the other two went with their images.
    EXPECT_EQ(window.surface().renderer().textureCount(), 1);
}

}  // namespace
}  // namespace pellamor
