#pragma once

#include "platform/display/Stage.h"
#include "platform/render/Texture.h"
#include "platform/shell/Window.h"
#include "support/RuntimeTest.h"

namespace pellamor {

/// A bitmap whose pixels, as premultiplied 0xAARRGGBB, come from a function of x and y.
template <class PixelAt>
Bitmap paintedBitmap(int width, int height, PixelAt pixelAt) {
    Bitmap bitmap(width, height);
    auto byte = bitmap.pixels.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = pixelAt(x, y);
            for (const int shift : {16, 8, 0, 24}) {
                *byte++ = static_cast<std::uint8_t>(pixel >> shift);
            }
        }
    }
    return bitmap;
}

inline Bitmap solidBitmap(int width, int height, std::uint32_t pixel) {
    return paintedBitmap(width, height, [=](int, int) { return pixel; });
}

/// A test that reads back what is really drawn: by default, a stage of 100 by 100 with one pixel to the unit.
class DrawingTest : public RuntimeTest {
protected:
    struct Probe {
        int x;
        int y;
        Color color;
    };

    DrawingTest() { useScreen(100, 100); }

    void useScreen(int width, int height) {
        window.resize(width, height);
        stage.setStageSize(width, height);
        stage.setViewport({0, 0, stage.stageSize().width, stage.stageSize().height});
    }

    template <class T, class... Args>
    static T& place(Sprite& parent, Point position, Args&&... args) {
        T& object = parent.add<T>(std::forward<Args>(args)...);
        object.setPosition(position);
        return object;
    }

    /// Draws the stage and compares colours, give or take some rounding.
    testing::AssertionResult shows(std::initializer_list<Probe> probes) {
        constexpr int TOLERANCE = 3;
        const Bitmap picture = window.capture();
        for (const auto& [x, y, color] : probes) {
            const Color found = picture.pixel(x, y) & WHITE;
            for (const int shift : {16, 8, 0}) {
                if (std::abs(int(found >> shift & 0xff) - int(color >> shift & 0xff)) > TOLERANCE) {
                    return testing::AssertionFailure()
                           << fmt::format("({}, {}) is {:06x}, not {:06x}", x, y, found, color);
                }
            }
        }
        return testing::AssertionSuccess();
    }

    Window& window = Window::instance();
    Stage& stage = Stage::instance();
};

}  // namespace pellamor
