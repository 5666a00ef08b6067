#pragma once

#include "games/bingo/math/Marking.h"
#include "platform/display/Sprite.h"
#include "platform/render/Texture.h"

namespace pellamor {
class Image;
class SceneItem;
class TextField;
}  // namespace pellamor

namespace pellamor::bingo {

class BingoPattern;

/// The paytable: a small card and a prize for each entry. An entry may stand for several patterns in a row.
class PatternManager : public Sprite {
public:
    /// Builds the entries from the keys of a "pattern_group" item.
    void createPatterns(const SceneItem& group);

    /// Writes the prizes. A pattern that pays nothing shows its name.
    void setBet(int bet, const std::vector<BingoPattern>& patterns);
    std::vector<TextField*> patternsLabel() const;

    /// These three take effect at the next `redraw`.
    void clearPatternsAlmost();
    void setPatternAlmost(const BingoPattern& patternAlmost, int index);
    void setPatternsHits(const std::vector<const BingoPattern*>& patternsHit);
    void redraw();
    /// Back to no hits and no missing cells.
    void clear();

    void disposeAll() { dispose(); }

private:
    struct Looks {
        Texture blank;
        Texture normal;
        Texture almost;
        Texture hit;
    };

    struct Entry {
        bool holds(const BingoPattern& pattern) const;

        std::vector<Marking> bitmasks;  // the first is the one drawn
        std::vector<Image*> cells;
        Image* picture = nullptr;  // stands in for the pattern's cells
        Looks pictures;
        TextField* label = nullptr;
        Marking missing = 0;
        bool isHit = false;
    };

    void addEntry(const SceneItem& group, const SceneItem& config);
    TextField& addLabel(const SceneItem& label, Point entryPosition);
    const Texture& cellLook(const Entry& entry, int cell) const;

    Looks _looks;
    std::vector<Entry> _entries;
};

}  // namespace pellamor::bingo
