/*
 * Builds a single 1280 by 720 scene that exercises images, clips, masks, filters, particles and
 * text side by side. The constructor lays down the background and then runs the add methods, which
 * ask cell() for the next free place in a grid and fill it. The order of those calls is therefore
 * the layout. Most cells show the same tile texture, while the clip and the particle systems also
 * join the juggler, which gives them their time.
 */
#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/Shapes.h"
#include "platform/display/SlicedImage.h"
#include "platform/render/Filters.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextField.h"
#include "support/DrawingTest.h"

namespace pellamor {

/// Every drawing feature on one screen, each in a captioned cell.
class Showcase : public Sprite {
public:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    Showcase() {
        // Added first so that it lies behind all the cells.
        add<Quad>(WIDTH, HEIGHT, 0x24304a);
        addPictures();
        addCuts();
        addFilters();
        addParticles();
        addTexts();
    }

    /// The boxes, captions aside, in which something should show.
    const std::vector<Rect>& cells() const { return _cells; }

private:
    static constexpr int COLUMNS = 7;
    static constexpr Size CELL{150, 120};
    static constexpr Point MIDDLE{CELL.width / 2, CELL.height / 2};
    static constexpr Color GOLD = 0xffc832;

    /// A rimmed, chequered tile with a red top left corner.
    static Texture tile(Color color) {
        // The rim is tested first, so the outermost 10 pixels are gold even in the red corner.
        // Elsewhere the squares are 20 pixels wide: at (100, 40) the sum 5 + 2 is odd and gives
        // `color`, at (100, 20) 5 + 1 is even and gives white. Alpha is full, so premultiplying
        // changes nothing.
        const auto pixelAt = [=](int x, int y) {
            const bool isRim = std::min({x, y, 159 - x, 159 - y}) < 10;
            return 0xff000000 | (isRim ? GOLD : x + y < 70 ? 0xe02020 : (x / 20 + y / 20) % 2 ? color : WHITE);
        };
        return Texture::fromBitmap(paintedBitmap(160, 160, pixelAt), {.density = 2, .mipmaps = true});
    }

    // A white dot that fades outwards. The factor copies one level into all four bytes, which
    // makes it premultiplied: at (15, 15) the level is 243, or 0xf3f3f3f3. Without the max, the
    // corners would turn a negative number into an unsigned colour.
    static Texture spark() {
        return Texture::fromBitmap(paintedBitmap(32, 32, [](int x, int y) {
            return static_cast<Color>(std::max(0.0, 255 - 16 * std::hypot(x - 15.5, y - 15.5))) * 0x01010101;
        }));
    }

    // MIDDLE is in the units of a cell, so the object must be a direct child of the holder from
    // cell(). With the pivot moved as well, a later turn, mirroring or scaling happens in place.
    template <class T>
    static T& centred(T& object) {
        object.alignPivot();
        object.setPosition(MIDDLE);
        return object;
    }

    // The number of boxes so far gives the place: index 8 is column 1 of row 1, at (201, 194).
    // Seven columns end at 1256, and the caption of the fourth row ends at 692, so 28 cells fit;
    // 27 are in use. A fifth row would start at 716 and run off the screen.
    Sprite& cell(const std::string& caption) {
        const auto index = static_cast<int>(_cells.size());
        const Point corner{20 + static_cast<float>(index % COLUMNS) * 181,
                           20 + static_cast<float>(index / COLUMNS) * 174};
        _cells.push_back({corner.x, corner.y, CELL.width, CELL.height});
        // The caption belongs to the showcase and not to the holder, so a filter set on the holder
        // leaves it alone.
        add<TextField>(CELL.width, 26, caption, "Verdana", 15, WHITE).setPosition(corner + Point{0, CELL.height + 4});
        Sprite& holder = add<Sprite>();
        holder.setPosition(corner);
        return holder;
    }

    Image& picture(const std::string& caption) { return centred(cell(caption).add<Image>(_tile)); }

    void addPictures() {
        picture("image");
        Image& turned = picture("turned, mirrored");
        turned.setRotation(radians(20));
        turned.setScaleX(-1);
        Image& tinted = picture("tint, alpha");
        tinted.setColor(0x60ff60);
        tinted.setAlpha(0.6F);
        Image& cut = picture("texture corners");
        // Both right corners now read the middle of the texture, so its left half is stretched
        // over the whole image.
        cut.setTexCoords(Corner::TopRight, {0.5F, 0});
        cut.setTexCoords(Corner::BottomRight, {0.5F, 1});
        Image& small = picture("trilinear");
        small.setScale(0.3F);
        // Blends between mipmap levels, which is why tile() asks for mipmaps.
        small.setSmoothing(Smoothing::Trilinear);
        juggler().add(centred(cell("clip").add<MovieClip>(std::vector{tile(0xa030c0), tile(0x20a050)})));

        Sprite& sliced = cell("nine and three slices");
        sliced.add<SlicedImage>(SlicedTexture::nine(_tile, {30, 30, 20, 20})).setSize({CELL.width, 70});
        auto& bar = sliced.add<SlicedImage>(SlicedTexture::three(_tile, 30, 20, Direction::Horizontal));
        bar.setSize({CELL.width, 40});
        // Leaves a gap of 10 below the nine slices, and 80 + 40 fills the height of the cell.
        bar.setY(80);

        Sprite& shapes = cell("shapes");
        shapes.add<RoundedRect>(110, 70, 20, 0x40a0ff);
        shapes.add<Circle>(40, GOLD).setPosition({70, 40});
    }

    void addCuts() {
        for (const float angle : {0.0F, 30.0F}) {
            Sprite& clipped = cell(angle == 0 ? "clip rectangle" : "turned clip").add<Sprite>();
            clipped.add<Image>(_tile).setScale(2);
            clipped.setClipRect(Rect{20, 20, 100, 60});
            centred(clipped).setRotation(radians(angle));
        }
        picture("mask").setMask(make<Circle>(40));
        const auto hole = make<Circle>(25);
        hole->setPosition({15, 15});
        picture("inverted mask").setMask(hole, true);
    }

    void addFilters() {
        const auto grey = std::make_shared<ColorMatrixFilter>();
        grey->adjustSaturation(-1);
        const auto hue = std::make_shared<ColorMatrixFilter>();
        hue->adjustHue(0.6F);
        // The hue and glow filters each serve two cells, so adjusting one here changes both.
        const auto glow = std::make_shared<GlowFilter>(0xffff00, 1, 16);

        picture("saturation").setFilter(grey);
        picture("hue").setFilter(hue);
        picture("glow").setFilter(glow);
        const Texture noise = Texture::fromBitmap(perlinNoise(80, 80, {.periodY = 20, .octaves = 2}));
        picture("displacement").setFilter(std::make_shared<DisplacementFilter>(noise, Point{30, 5}));
        Image& nested = picture("glow inside hue");
        nested.setFilter(glow);
        // The image already carries the glow, so the hue goes on its holder and recolours the tile
        // and the glow together.
        nested.parent()->setFilter(hue);
    }

    void addParticles() {
        const auto emit = [this](const std::string& caption, const EmitterConfig& config) {
            auto& system = cell(caption).add<ParticleSystem>(config, spark());
            system.setPosition(MIDDLE);
            system.start();
            juggler().add(system);
        };
        // Particles start upwards, as y grows downwards, and gravity pulls them back. At a speed
        // of 170 they rise about 170 * 170 / (2 * 380) = 38, within the 60 above the middle.
        EmitterConfig config{.maxParticles = 120, .angle = {-PI / 2, 0.6F}, .startSize = {22}, .endSize = {8}};
        config.startColor = {1, 0.8F, 0.2F, 1};
        config.endColor = {1, 0.1F, 0, 0.4F};
        config.speed = {170, 20};
        config.gravity = {0, 380};
        emit("gravity emitter", config);

        // What is not set again, such as the sizes, colours and particle limit, carries over from
        // the first emitter.
        config.type = EmitterType::Radial;
        config.angle = {0, PI};
        config.startRadius = {55};
        config.turnPerSecond = {PI};
        config.blending = ADDITIVE;
        emit("radial, additive", config);
    }

    TextField& text(const std::string& caption, const std::string& words, float size, Color color = GOLD) {
        return cell(caption).add<TextField>(CELL.width, CELL.height, words, "Verdana", size, color);
    }

    void addTexts() {
        TextField& wrapped = text("wrapping, border", "Parabéns! ¡Ganaste monedas gratis hoy!", 18, WHITE);
        wrapped.setBorder(true);
        wrapped.setHAlign(HAlign::Left);
        wrapped.setVAlign(VAlign::Top);
        // Far too wide for the cell at size 90, so the text has to shrink to fit.
        text("auto-scale", "1,000,000,000", 90).setAutoScale(true);
        text("markup", "<b>bold</b> <i>italic</i><br><u>under</u> <font color='#60e0ff' size='30'>big</font>", 20)
            .setHtmlText(true);

        const auto styled = [this](const std::string& caption, TextFilters filters) {
            TextField& field = text(caption, "WIN", 60);
            field.setBold(true);
            field.setTextFilters(std::move(filters));
        };
        styled("outline, shadow", {TextGlow{0x802000, 1, {4, 4, 10}}, TextShadow{}});
        styled("inner shadow", {TextShadow{.distance = 3, .inner = true}});
        styled("bevel", {TextBevel{.distance = 2}});
        styled("gradient bevel", {TextGradientBevel{0, 90, {{WHITE, 1, 0}, {GOLD, 1, 128}, {0xe05000, 1, 255}}}});

        // Must be registered before a field names it. It has glyphs for A and B alone, cut from
        // the left and right of the tile. At size 40, half the font's 80, each advances 35, so
        // "ABA" takes about 105 of the 150 units.
        Fonts::instance().registerBitmapFont("tiles", _tile, R"(<font><info size="80"/>
            <common lineHeight="80" base="80"/><chars>
            <char id="65" x="0" y="0" width="60" height="80" xoffset="0" yoffset="0" xadvance="70"/>
            <char id="66" x="100" y="0" width="60" height="80" xoffset="0" yoffset="0" xadvance="70"/></chars></font>)");
        text("bitmap font", "ABA", 40, WHITE).setFontName("tiles");
    }

    // Initialised before the constructor's body runs, which the add methods rely on.
    Texture _tile = tile(0x3060d0);
    std::vector<Rect> _cells;
};

}  // namespace pellamor
