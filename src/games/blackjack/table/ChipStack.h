#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace pellamor {
class Button;
class LibraryLoader;
}  // namespace pellamor

namespace pellamor::blackjack {

enum class ChipType { Bet, Insurance, Payment };

struct Chip {
    double value;
    ChipType type;
    Ref<Image> image;
};

/// The chips of one hand. An invisible button rides on the top one and shows their total.
class ChipStack : public Owner {
public:
    ChipStack(Sprite& board, LibraryLoader& library, Point base);

    const std::vector<Chip>& chips() const { return _chips; }
    double total() const;
    Button& buttonChip() const { return *_buttonChip; }
    /// Where the chips to come are stacked.
    void setBase(Point base) { _base = base; }

    void createChip(double value, ChipType type, const Texture& texture);
    /// Adds the amount in the largest chips that make it up.
    void fillChips(double amount, ChipType type);
    /// Adds a bet chip for every chip of a stack, which may be this one.
    void copyChips(const ChipStack& source);
    void removeTopChip();
    void removeChips(ChipType type);
    void clearAllBets();
    void bringChipsToFront();

    void moveChips(Point to, double seconds, Callback onArrived);
    /// As `moveChips`, fading out on the way. The chips still count.
    void sweepChips(Point to, double seconds, Callback onGone = {});
    /// Brightens the chips, or ends that, once a period.
    void blinkChips(double period, int repetitions);

private:
    void onDispose() override;
    void update();
    void fly(Point to, float alpha, double seconds, Callback onArrived);

    Sprite& _board;
    LibraryLoader& _library;
    Point _base;
    std::vector<Chip> _chips;  ///< from the bottom up
    Ref<Button> _buttonChip;
};

}  // namespace pellamor::blackjack
