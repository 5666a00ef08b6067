#pragma once

#include "games/slot/math/SlotTicket.h"
#include "platform/display/Sprite.h"

namespace pellamor::slot {

/// The reels' anticipation: the lights and sounds while a feature may still trigger, and the reels' own running sound,
/// which it replaces.
class ReelDrama : public Owner {
public:
    /// The children of both are named "<symbol>_<column from 1>". Without animations nothing is shown.
    void setBackgrounds(Sprite* backgrounds) { _backgrounds = backgrounds; }
    void setAnimations(Sprite* animations) { _animations = animations; }

    void beginSpin(std::vector<DramaRecord> records);
    /// Whether that column of this spin keeps the player waiting.
    bool holds(int column) const;
    /// A column other than the last has landed.
    void check(int column);
    /// The player has stopped the spin.
    void cease();
    void endSpin();

    /// Lights a column for a symbol, without sound. False when the scene has nothing for it.
    bool show(const std::string& symbol, int column);
    void hideAll();
    void hideSymbol(const std::string& symbol);

private:
    void announce(const std::string& symbol, int column);
    void hideIf(const std::function<bool(const std::string& name)>& isMeant);
    void stopRisingSounds();

    Sprite* _backgrounds = nullptr;
    Sprite* _animations = nullptr;
    std::vector<DramaRecord> _records;
    std::map<std::string, int> _soundEvents;
    bool _hasSwitchedSound = false;
    DelayedCall _loopStart;
};

}  // namespace pellamor::slot
