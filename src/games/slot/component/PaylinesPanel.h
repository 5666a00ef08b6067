#pragma once

#include "games/slot/component/ReelConfiguration.h"
#include "games/slot/math/SlotTicket.h"
#include "platform/display/Sprite.h"
#include "platform/render/Texture.h"

namespace pellamor::slot {

class Line;
class Tag;

/// The paylines and their tags. After a spin it shows every winning line at once, the splash, and then one prize at a
/// time, dispatching `GameEvent::SWAP_LINE_ALINMATION` with each `PrizeEntry`.
class PaylinesPanel : public Sprite {
public:
    /// How often a symbol's clip plays during one prize.
    static constexpr int REPETITIONS_PER_PAYLINE = 2;

    /// How long the splash lasts, and each prize after it. The last game to open sets it for every panel.
    static int animationSeconds();
    static void adjustLineAnimTime(int framesPerSecond, int frames);

    void setTextures(Texture line, Texture frame);
    /// The cells' positions are taken as our own coordinates.
    void setPayline(ReelConfiguration reelPositions, std::vector<Payline> paylines);
    /// Collects the tags, and builds the lines once they are known.
    void init();

    void setNumberOfActiveLines(int lines);
    void enableLine(int payline);
    void resetLines();
    void lockTags() { enableTags(); }
    void unlockTags() { enableTags(); }

    /// Adds to whatever is on show; `reset` first to start afresh.
    void animate(const std::vector<PrizeEntry>& prizes);
    /// Hides the lines on show, while the cycle goes on.
    void stopAnimation();
    void reset();
    void resetLineCounter() { _counter = 0; }

    bool onHold() const { return _onHold; }
    void setOnHold(bool hold) { _onHold = hold; }
    /// While set, `animate` passes over the prizes that have a line.
    void setIsLinesSet(bool isSet) { _isLinesSet = isSet; }

private:
    void buildLine(const Payline& payline);
    /// Adds to the cells that the line frames already.
    void showLine(const PrizeEntry& prize);
    void scheduleSwap();
    void swap();
    void enableTags();
    void hideLines();

    Texture _lineTexture;
    Texture _frameTexture;
    ReelConfiguration _reelPositions;
    std::vector<Payline> _paylines;
    std::vector<Tag*> _tags;
    std::map<int, Line*> _lines;

    std::vector<PrizeEntry> _queue;
    std::size_t _counter = 0;
    DelayedCall _pendingSwap;
    bool _onHold = false;
    bool _isLinesSet = false;
};

}  // namespace pellamor::slot
