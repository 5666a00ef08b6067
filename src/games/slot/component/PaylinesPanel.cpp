/*
 * Shows the winning paylines in turn, each with its tag lit. init() builds a Line for each payline
 * from what setTextures() and setPayline() stored, so both have to come first. animate() queues
 * the prizes and lights their lines together; swap() then steps through _queue by timer, with
 * _counter as the current place, until reset() cancels it.
 */
#include "games/slot/component/PaylinesPanel.h"

#include "core/events/GameEvent.h"
#include "games/slot/component/Line.h"
#include "games/slot/component/Tag.h"
#include "platform/Runtime.h"

#include <fmt/format.h>

namespace pellamor::slot {
namespace {

/// With less, the prizes would flicker by, one a frame.
constexpr int MIN_ANIMATION_SECONDS = 1;

struct PaylineTiming {
    int seconds = 3;
};

// Paylines count from 1, which leaves 0 free to mean a prize without a line.
int paylineOf(const PrizeEntry& prize) {
    return prize.line.value_or(0);
}

}  // namespace

int PaylinesPanel::animationSeconds() {
    return service<PaylineTiming>().seconds;
}

void PaylinesPanel::adjustLineAnimTime(int framesPerSecond, int frames) {
    // The division drops the fraction: 90 frames in all at 30 a second give 3 seconds, while 20
    // give 0 and are raised to the minimum. A frame rate of 0 counts as 1.
    service<PaylineTiming>().seconds =
        std::max(REPETITIONS_PER_PAYLINE * frames / std::max(framesPerSecond, 1), MIN_ANIMATION_SECONDS);
}

void PaylinesPanel::setTextures(Texture line, Texture frame) {
    _lineTexture = std::move(line);
    _frameTexture = std::move(frame);
}

void PaylinesPanel::setPayline(ReelConfiguration reelPositions, std::vector<Payline> paylines) {
    _reelPositions = std::move(reelPositions);
    _paylines = std::move(paylines);
}

void PaylinesPanel::init() {
    _tags = child<Sprite>("tagHolder").numberedChildren<Tag>("", 1);
    enableTags();
    for (const Payline& payline : _paylines) {
        buildLine(payline);
    }
}

void PaylinesPanel::setNumberOfActiveLines(int lines) {
    hideLines();
    for (int payline = 1; Tag * tag : _tags) {
        payline++ <= lines ? tag->enable() : tag->disable();
    }
}

void PaylinesPanel::enableLine(int payline) {
    _lines.at(payline)->reset();
    _tags.at(payline - 1)->enable();
}

void PaylinesPanel::resetLines() {
    enableTags();
    hideLines();
}

void PaylinesPanel::animate(const std::vector<PrizeEntry>& prizes) {
    if (prizes.empty()) {
        return;
    }
    for (const PrizeEntry& prize : prizes) {
        if (paylineOf(prize) == 0 || !_isLinesSet) {
            // showLine() draws nothing for a prize without a line, but the prize still holds a
            // place in the queue and gets its turn in swap().
            showLine(_queue.emplace_back(prize));
        }
    }
    scheduleSwap();
}

// Puts out the lines but keeps the queue and the timer, because swap() calls this between two
// prizes.
void PaylinesPanel::stopAnimation() {
    for (const PrizeEntry& prize : _queue) {
        if (const int payline = paylineOf(prize)) {
            enableLine(payline);
        }
    }
}

void PaylinesPanel::reset() {
    _pendingSwap.cancel();
    stopAnimation();
    _queue.clear();
    _counter = 0;
    _isLinesSet = false;
}

void PaylinesPanel::buildLine(const Payline& payline) {
    // These checks let the later lookups use index - 1 as a place in _tags, and let the loop below
    // read one row for every column.
    if (payline.index < 1 || payline.index > std::ssize(_tags) || payline.line.size() != REEL_COLUMNS) {
        throw RulesError(fmt::format("paylines: line {} has no tag, or does not fit the reels", payline.index));
    }
    const Point half{_reelPositions.symbolsDimentions.width / 2, 0};
    std::vector<Point> points;
    for (int column = 0; column < REEL_COLUMNS; ++column) {
        // The symbols are listed row by row and the rows count from 1: row 1, column 3 is entry 3,
        // and row 2, column 0 is entry REEL_COLUMNS.
        const Point centre = _reelPositions.symbolList.at((payline.line[column] - 1) * REEL_COLUMNS + column);
        points.insert(points.end(), {centre - half, centre + half});
    }
    const Color color = lineColor(payline.index, static_cast<int>(_tags.size()));
    // Inserted at the bottom, so that the lines lie beneath the tags.
    Line& line = addChildAt(make<Line>(points, color, _lineTexture, _frameTexture), 0);
    line.setName(std::to_string(payline.index));
    _lines[payline.index] = &line;
}

void PaylinesPanel::showLine(const PrizeEntry& prize) {
    const int payline = paylineOf(prize);
    if (payline == 0) {
        return;
    }
    // The winning cells, not the first so many: a line may have paid from the right, or from both ends.
    Line& line = *_lines.at(payline);
    // A line already showing keeps its frames, so two prizes on one line are framed together. A
    // hidden one starts empty, since its frames still carry the flags of the last showing.
    Line::Columns framed = line.visible() ? line.framedColumns() : Line::Columns();
    for (const int cell : prize.toAnimate) {
        // Cells are numbered row by row, so the remainder is the column.
        framed.set(cell % REEL_COLUMNS);
    }
    line.showColumns(framed);
    _tags.at(payline - 1)->lightUp();
}

void PaylinesPanel::scheduleSwap() {
    _pendingSwap = delay(animationSeconds(), &PaylinesPanel::swap);
}

void PaylinesPanel::swap() {
    if (_onHold) {
        // The timer keeps running while on hold, so the cycle resumes by itself at the first swap
        // after the hold ends.
        scheduleSwap();
        return;
    }
    if (_queue.empty()) {
        return;
    }
    // Clears the whole queue's lines, not just the current one, because animate() lit them all
    // together.
    stopAnimation();
    // Three prizes go 0, 1, 2 and back to 0; a single prize shows its own line again.
    _counter = (_counter + 1) % _queue.size();
    showLine(_queue[_counter]);
    scheduleSwap();
    dispatch(GameEvent::SWAP_LINE_ALINMATION, _queue[_counter]);
}

void PaylinesPanel::enableTags() {
    std::ranges::for_each(_tags, &Tag::enable);
}

void PaylinesPanel::hideLines() {
    for (const auto& [index, line] : _lines) {
        line->reset();
    }
}

}  // namespace pellamor::slot
