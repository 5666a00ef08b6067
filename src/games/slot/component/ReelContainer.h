#pragma once

#include "games/slot/math/SlotConfig.h"
#include "platform/display/Sprite.h"

namespace pellamor {
class MovieClip;
}

namespace pellamor::slot {

/// One column of the reels: it winds up, scrolls through random symbols and lands on the given ones.
/// It dispatches `Event::COMPLETE` once for each spin, however it lands.
class ReelContainer : public Sprite {
public:
    /// Clips of one size, each named after its symbol: `rows + 1` of each of at least two symbols.
    using Pool = std::vector<Ref<MovieClip>>;

    ReelContainer(int rows, const Rect& area, Pool pool, int id = 0);

    /// The names go from top to bottom. A speed-up delay of 0 stands for none.
    void spinReel(double stopDelay, Symbols names, double speedUpDelay = 0);
    /// Lands at once.
    void stopSpin();
    bool isSpinning() const { return _isSpinning; }
    void pauseSpinning();
    void continueSpinning();

    /// Shows the names at rest, or without any, random symbols.
    void setReelSlotsPositions(const Symbols& names = {});

    /// The centre of a cell, in the coordinates of the topmost ancestor.
    Point getSlotPosition(int row) const;
    Size symbolBounds() const;
    /// What that row shows, or will show once the column has landed.
    const std::string& getSymbolName(int row) const { return _names.at(row); }
    int id() const { return _id; }

    /// Loops the row's clip; its sound is the one named after the symbol.
    void playSymbol(int row, bool withSound = false);
    void stopAll();

private:
    void moveDown(double seconds, Ease ease);
    void turn();
    void land();
    /// Puts every clip that share of a slot below its place.
    void placeClips(double offset);

    /// Both put a clip that is not in use above the others.
    void enterFiller();
    void enterNamed(const std::string& name);
    void enter(MovieClip& clip);

    int _rows;
    Rect _area;
    Pool _pool;
    int _id;
    float _pitch = 0;
    std::vector<MovieClip*> _slots;  // from the top; the first lies above the window
    Symbols _names;

    bool _isSpinning = false;
    bool _hasStopSignal = false;
    bool _isSpedUp = false;
    int _landingSteps = 0;
    Tween _move;
    DelayedCall _stopTimer;
    DelayedCall _speedUpTimer;
};

}  // namespace pellamor::slot
