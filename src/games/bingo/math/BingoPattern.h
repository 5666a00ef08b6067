#pragma once

#include "core/baselib/JsonData.h"
#include "games/bingo/math/Marking.h"
#include "games/bingo/math/bonus/Bonus.h"

namespace pellamor::bingo {

/// A row of the paytable: some cells, and what a card that has them all wins.
class BingoPattern : public baselib::JsonData {
public:
    void refresh() override;

    /// Its place in the paytable.
    int index() const { return _index; }
    /// For each bet unit; 0 where the prize is a bonus, which is then worth about `averagePay`.
    int pay() const { return _pay; }
    int averagePay() const { return _averagePay; }
    /// Its text key, the start of its sound's name, and its bonus scene.
    const std::string& name() const { return _name; }
    Marking bitmask() const { return _bitmask; }
    /// Whether being one short of it puts extra balls on offer.
    bool extraball() const { return _extraball; }
    /// Null without a bonus.
    Bonus* bonus() const { return _bonus.get(); }
    bool pexmill() const { return _pexmill; }
    int notches() const { return _notches; }

    bool hasWon(Marking cardMask) const { return (cardMask & _bitmask) == _bitmask; }
    bool isAlmostToWin(Marking cardMask) const;
    /// Whether it covers another pattern.
    bool overwrites(const BingoPattern& pattern) const { return &pattern != this && pattern.hasWon(_bitmask); }
    bool isOverwrittenBy(const BingoPattern& pattern) const { return pattern.overwrites(*this); }

private:
    int _index = 0;
    int _pay = 0;
    int _averagePay = 0;
    std::string _name;
    Marking _bitmask = 0;
    bool _extraball = false;
    std::shared_ptr<Bonus> _bonus;
    bool _pexmill = false;
    int _notches = 0;
};

}  // namespace pellamor::bingo
