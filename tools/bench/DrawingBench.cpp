/*
 * Times the display-list renderer on two scenes: ten thousand small moving images, and a still
 * screen of overlapping sprites from several sheets. The first scene is also drawn by HandFedQuads
 * from the same movers, and the run stops with an error unless both give nearly the same picture.
 * After that the two sides draw each frame in turn, and their times are kept pairwise to be
 * reduced to medians. The second scene has no rival and is only stepped and drawn again.
 */
#include "bench/HandFedQuads.h"
#include "bench/Screen.h"
#include "bench/Timing.h"
#include "platform/display/Image.h"

#include <benchmark/benchmark.h>

namespace pellamor {
namespace {

constexpr int WIDTH = Screen::WIDTH;
constexpr int HEIGHT = Screen::HEIGHT;
constexpr int SHEET_SIDE = 64;
constexpr int IMAGE_SIDE = 8;
constexpr int IMAGES = 10'000;

// The fourth byte of each pixel is the alpha, and the colour bytes are drawn with it as their
// limit, which suits the premultiplied blending in HandFedQuads::draw.
Bitmap speckled(int width, int height, std::uint8_t alpha) {
    Bitmap bitmap(width, height);
    for (std::size_t index = 0; index < bitmap.pixels.size(); ++index) {
        bitmap.pixels[index] = index % 4 == 3 ? alpha : static_cast<std::uint8_t>(decorRandom().index(alpha));
    }
    return bitmap;
}

struct Mover {
    Point home;
    Rect cell;  // on the sheet

    // Depends on the frame alone, so both sides reach the same place without sharing state. The
    // path restarts every 32 frames: frame 31 is 15.5 across and 7.75 down from home, frame 32 is
    // home again.
    Point positionAt(int frame) const { return home + Point{0.5F, 0.25F} * static_cast<float>(frame % 32); }
    float rotationAt(int frame) const { return home.x / WIDTH + 0.06F * static_cast<float>(frame % 32); }
};

std::vector<Mover> scatterMovers() {
    const auto upTo = [](int limit) { return static_cast<float>(decorRandom().index(limit)); };
    // Whole cells only: a pick of 3 gives an edge at 24 on the sheet.
    const auto cellEdge = [&] { return upTo(SHEET_SIDE / IMAGE_SIDE) * IMAGE_SIDE; };
    std::vector<Mover> movers(IMAGES);
    for (Mover& mover : movers) {
        mover = {{upTo(WIDTH - 16), upTo(HEIGHT - 8)}, {cellEdge(), cellEdge(), IMAGE_SIDE, IMAGE_SIDE}};
    }
    return movers;
}

// The quads must have been made with room for four vertices per mover, as nothing here checks it.
// Corners go in the order that the index buffer of HandFedQuads expects.
void feedByHand(const std::vector<Mover>& movers, int frame, HandFedQuads& quads) {
    auto vertex = quads.vertices().begin();
    for (const Mover& mover : movers) {
        const Point at = mover.positionAt(frame);
        // The side is multiplied in here, so that the unit corners below are turned about the top
        // left corner and scaled at once. Unturned, corner (1, 1) lands 8 right and 8 down; for
        // the cell at (24, 8) it samples (32 / 64, 16 / 64).
        const float cosine = std::cos(mover.rotationAt(frame)) * IMAGE_SIDE;
        const float sine = std::sin(mover.rotationAt(frame)) * IMAGE_SIDE;
        for (const auto [x, y] : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
            *vertex++ = {at.x + cosine * x - sine * y, at.y + sine * x + cosine * y,
                         (mover.cell.x + x * IMAGE_SIDE) / SHEET_SIDE, (mover.cell.y + y * IMAGE_SIDE) / SHEET_SIDE,
                         0xffffffff};
        }
    }
    quads.draw(WIDTH, HEIGHT);
}

template <class Draw>
double millisecondsToDraw(Draw draw, std::vector<double>& onThisThread) {
    const double before = threadProcessorMilliseconds();
    // Without the glFinish, GL could return with the drawing still queued, and its cost would fall
    // on whichever side is timed next.
    const double elapsed = millisecondsOf([&] {
        draw();
        glFinish();
    });
    onThisThread.push_back(threadProcessorMilliseconds() - before);
    return elapsed;
}

std::vector<std::uint8_t> windowPixels() {
    Bitmap bitmap(WIDTH, HEIGHT);
    glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap.pixels;
}

/// Guards the comparison: both sides must have done the same work, give or take rounding at the quads' edges.
bool lookAlike(const std::vector<std::uint8_t>& first, const std::vector<std::uint8_t>& second) {
    // At 1280 by 720 there are 3,686,400 bytes, so fewer than 3,686 of them may be more than 2
    // apart. The second picture must be at least as long as the first.
    std::size_t different = 0;
    for (std::size_t index = 0; index < first.size(); ++index) {
        different += std::abs(first[index] - second[index]) > 2;
    }
    return different < first.size() / 1000;
}

/// The display list against the same quads fed by hand. They take turns, so that a busy machine slows both alike.
void movingImages(benchmark::State& state) {
    Screen screen;
    const Bitmap sheet = speckled(SHEET_SIDE, SHEET_SIDE, 200);
    const Texture atlas = Texture::fromBitmap(sheet);
    const std::vector<Mover> movers = scatterMovers();
    for (const Mover& mover : movers) {
        // Added in the movers' order, because byDisplayList walks the stage's children and the
        // movers side by side.
        screen.stage.add<Image>(atlas.region(mover.cell));
    }
    screen.draw();
    HandFedQuads quads(sheet, IMAGES);

    int frame = 0;
    std::vector<double> moveThread;
    std::vector<double> stepThread;
    std::vector<double> drawThread;
    const auto byHand = [&] { feedByHand(movers, frame, quads); };
    // The three parts leave out the glFinish, which millisecondsToDraw calls afterwards, so they
    // need not add up to the display list's whole thread time.
    const auto byDisplayList = [&] {
        const double start = threadProcessorMilliseconds();
        auto image = screen.stage.children().begin();
        for (const Mover& mover : movers) {
            (*image)->setPosition(mover.positionAt(frame));
            (*image++)->setRotation(mover.rotationAt(frame));
        }
        const double moved = threadProcessorMilliseconds();
        moveThread.push_back(moved - start);
        screen.runtime.step();
        const double stepped = threadProcessorMilliseconds();
        screen.draw();
        stepThread.push_back(stepped - moved);
        drawThread.push_back(threadProcessorMilliseconds() - stepped);
    };
    // Both draw frame 0. The first picture is read back before the second is drawn over it.
    byHand();
    const auto handPixels = windowPixels();
    byDisplayList();
    if (!lookAlike(handPixels, windowPixels())) {
        state.SkipWithError("The two pictures differ");
        return;
    }

    std::vector<double> hand;
    std::vector<double> displayList;
    std::vector<double> ratios;
    std::vector<double> handThread;
    std::vector<double> displayListThread;
    for ([[maybe_unused]] auto iteration : state) {
        // Moved on once for both sides, so each pair of times is of the same frame.
        ++frame;
        hand.push_back(millisecondsToDraw(byHand, handThread));
        displayList.push_back(millisecondsToDraw(byDisplayList, displayListThread));
        // Taken pair by pair: 4 ms against 6 and a slowed 8 against 12 both give 1.5.
        ratios.push_back(displayList.back() / hand.back());
    }
    state.counters["hand_ms"] = median(hand);
    state.counters["display_list_ms"] = median(displayList);
    state.counters["ratio"] = median(ratios);
    // The calling thread's own processor time, which a busy machine hardly changes: the renderer's share of a draw
    // that does not spread over its other threads.
    state.counters["hand_thread_ms"] = median(handThread);
    state.counters["display_list_thread_ms"] = median(displayListThread);
    state.counters["thread_ratio"] = median(displayListThread) / median(handThread);
    // Of the display list's: moving the objects, the step, and the drawing, which paints the objects into quads and
    // hands them over.
    state.counters["move_thread_ms"] = median(moveThread);
    state.counters["step_thread_ms"] = median(stepThread);
    state.counters["draw_thread_ms"] = median(drawThread);
    state.counters["draw_calls"] = Screen::renderer().drawCalls();
}
BENCHMARK(movingImages)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

/// A backdrop, a frame over most of it, and 300 sprites, every fifth with a label from another sheet.
void busyScreen(benchmark::State& state) {
    Screen screen;
    const Texture atlas = Texture::fromBitmap(speckled(2048, 2048, 200), {.density = 1.5F});
    const Texture labels = Texture::fromBitmap(speckled(1024, 1024, 200));
    // 1920 / 1.5 by 1080 / 1.5 is 1280 by 720, the size of the stage, and an alpha of 255 leaves
    // it opaque.
    screen.stage.add<Image>(Texture::fromBitmap(speckled(1920, 1080, 255), {.density = 1.5F}));
    screen.stage.add<Image>(atlas.region({0, 0, 1000, 560})).setPosition({140, 80});
    for (int index = 0; index < 300; ++index) {
        const int row = index / 25;
        const int column = index % 25;
        // Twelve rows of 25: the last sprite, 299, stands at (1210, 648), so its 48 pixels still
        // end inside the window.
        const Point at{static_cast<float>(column * 50 + 10), static_cast<float>(row * 58 + 10)};
        screen.stage.add<Image>(atlas.region({at.x, at.y + 560, 48, 48})).setPosition(at);
        // Added between the sprites rather than after them, so the two sheets alternate along the
        // stage's children.
        if (index % 5 == 0) {
            screen.stage.add<Image>(labels.region({at.x / 2, at.y, 100, 28})).setPosition(at);
        }
    }
    // The first picture is finished before the timing starts, to keep one-time work out of it.
    screen.draw();
    glFinish();

    for ([[maybe_unused]] auto iteration : state) {
        screen.runtime.step();
        screen.draw();
        glFinish();
    }
    state.counters["draw_calls"] = Screen::renderer().drawCalls();
}
BENCHMARK(busyScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->MinTime(2);

}  // namespace
}  // namespace pellamor
