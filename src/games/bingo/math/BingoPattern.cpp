/*
 * Loads a paytable row from its JSON and compares its cell mask with a card's marking.
 */
#include "games/bingo/math/BingoPattern.h"

#include "core/utils/RulesError.h"
#include "games/bingo/math/bonus/BonusFactory.h"

#include <bit>

namespace pellamor::bingo {

namespace {

Marking readMask(const std::string& text) {
    requireRule(!text.empty() && text.size() <= CARD_CELLS && text.find_first_not_of("01") == std::string::npos,
                "bitmask", "is not a row of up to 15 zeros and ones");
    // The last character is bit 0, so "101" gives 5. The check above leaves `stoi` nothing it
    // could fail on.
    return std::stoi(text, nullptr, 2);
}

}  // namespace

void BingoPattern::refresh() {
    JsonData::refresh();
    const Json& data = dataProvider();
    validate(data, {"index", "pay", "name", "bitmask", "extraball"});
    _index = json::get(data, "index", 0);
    _pay = json::get(data, "pay", 0);
    _averagePay = json::get(data, "averagePay", 0);
    _name = json::get(data, "name", "");
    _bitmask = readMask(json::get(data, "bitmask", ""));
    _extraball = json::get(data, "extraball", false);
    const Json& bonus = json::at(data, "bonus");
    _bonus = json::members(bonus).empty() ? nullptr : BonusFactory::makeBonus(bonus);
    _pexmill = json::get(data, "pexmill", false);
    _notches = json::get(data, "notches", 0);
}

bool BingoPattern::isAlmostToWin(Marking cardMask) const {
    // Mask 0111 against marking 0101 leaves 0010, a single bit, so it is one short. An unmarked
    // card never counts, even for a pattern of one cell.
    return cardMask != 0 && std::has_single_bit(static_cast<unsigned>(_bitmask & ~cardMask));
}

}  // namespace pellamor::bingo
