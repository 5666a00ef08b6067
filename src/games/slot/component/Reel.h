#pragma once

#include "games/slot/component/ReelConfiguration.h"
#include "games/slot/component/ReelDrama.h"

namespace pellamor {
class LibraryLoader;
}

namespace pellamor::slot {

class ReelContainer;

/// The five reels. They play out a grid that is already drawn, and dispatch `Event::COMPLETE` when the last has landed.
/// Cells are numbered row by row.
class Reel : public Sprite {
public:
    struct Settings {
        std::string assetPrefix;  ///< of a symbol's frames, with "%s" for its name
        Rect reelBounds;
        Point padding;  ///< between two columns, and above each
        int frameRate = 0;
        Symbols symbolList;
    };

    void init(const LibraryLoader& library, Settings settings);

    /// The scene's groups of effects. Null switches one off.
    void setDramaBackgrounds(Sprite* group) { _drama.setBackgrounds(group); }
    void setDramaAnimations(Sprite* group) { _drama.setAnimations(group); }
    void setExpandableSymbols(Sprite* group) { _expandableSymbols = group; }
    void setSymbolMultipliers(Sprite* group) { _symbolMultipliers = group; }

    /// Shows a grid at rest.
    void setDrawnSymbols(const Grid& symbols);
    void spin(const Grid& symbols, std::vector<DramaRecord> dramaInformation = {}, double dramaDuration = 0);
    /// Lands every column that still spins, before it returns.
    void ceaseRunningSpin();
    bool isPlayingReels() const { return _isPlaying; }
    void pauseGame();
    void unPauseGame();
    /// Switches every reel of the run to the quick pace of free spins, or back.
    void setIsFreespin(bool isFreespin);

    /// Loops the cells' clips. Only the first call after a spin plays their sounds, unless a later one forces them.
    void animate(const std::vector<int>& cells, bool playSound, bool forcePlaySound = false,
                 bool gettingBackFromFeature = false);
    /// Plays the expanding clip of each column that one symbol fills and that has one of the cells. True if any played.
    bool animateExpandables(const std::vector<int>& cells);
    /// Pops a badge on each of the cells that shows one of the symbols.
    void animateMultipliers(const std::vector<int>& cells, int multiplier, const Symbols& symbols);
    void stopAnimation();
    void stopExpandables();
    void hideMultipliers();
    void hideDramaItems() { _drama.hideAll(); }
    void hideDramaSymbols(const std::string& symbol) { _drama.hideSymbol(symbol); }

    int rows() const { return REEL_ROWS; }
    int columns() const { return REEL_COLUMNS; }
    const Rect& reelBounds() const { return _settings.reelBounds; }
    int frameRate() const { return _settings.frameRate; }
    /// Of a symbol's clip.
    int numFrames() const { return _numFrames; }
    /// In the coordinates of the topmost ancestor. Only right while the reels rest.
    ReelConfiguration reelConfiguration() const;
    Size slotBounds() const;

protected:
    void onDispose() override;

private:
    void onColumnLanded();
    const std::string& symbolAt(int cell) const;
    float columnWidth() const;

    Settings _settings;
    int _numFrames = 0;
    std::vector<ReelContainer*> _columns;
    ReelDrama _drama;
    Sprite* _expandableSymbols = nullptr;
    Sprite* _symbolMultipliers = nullptr;

    int _landings = 0;
    bool _isPlaying = false;
    bool _isStopping = false;
    bool _isFirstSound = false;
};

}  // namespace pellamor::slot
