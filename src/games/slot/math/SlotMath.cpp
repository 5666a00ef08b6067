/*
 * Draws complete spins: a random grid, its line wins, then its scatter pays and features, whose
 * free spins are drawn at once by the same code and nested in the ticket. A purchase checks the
 * price, draws the ticket and only then charges for it. The strips and paylines in use sit in one
 * shared member, which each set of free spins swaps for its own and puts back afterwards. The
 * phase of the free spin generator is shared in the same way and decides which multiplier a line
 * win gets.
 */
#include "games/slot/math/SlotMath.h"

#include "core/utils/Coins.h"
#include "core/utils/Ranges.h"
#include "games/slot/math/Drama.h"
#include "games/slot/math/RulesCheck.h"
#include "platform/log/Logger.h"
#include "services/progression/GameProgression.h"
#include "services/user/User.h"

#include <algorithm>

namespace pellamor::slot {

namespace {

constexpr Logger LOG{"SlotMath"};

// Sound rules never come near these; they keep a freak run from using up the stack or the memory.
constexpr int MAX_DEPTH = 200;
// Counted over all features of one generated spin together, whereas the depth counts only how far
// they are nested.
constexpr int MAX_SUB_TICKETS = 20'000;

// Takes and returns the config so that the check runs inside the initialiser list, before any
// other member is built from it.
SlotConfig checked(SlotConfig config) {
    checkRules(config);
    return config;
}

// Positions run row by row from the top, so the result is in ascending order; it is empty when the
// symbol is absent.
std::vector<int> positionsOf(const Grid& grid, std::string_view symbol) {
    std::vector<int> positions;
    for (int position = 0; position < std::ssize(grid); ++position) {
        if (grid[position] == symbol) {
            positions.push_back(position);
        }
    }
    return positions;
}

int totalWinOf(const std::vector<SlotTicket>& tickets) {
    int total = 0;
    for (const SlotTicket& ticket : tickets) {
        total = addCoins(total, ticket.totalWin);
    }
    return total;
}

/// A feature takes on the scatter pay of its symbols, and with it that row's name.
void mergeObjects(PrizeEntry& feature, const std::optional<PrizeEntry>& scatterPay) {
    // Without a scatter pay the feature keeps its own name and prize.
    if (scatterPay) {
        feature.name = scatterPay->name;
        feature.symbol = scatterPay->symbol;
        feature.useTotalBet = scatterPay->useTotalBet;
        feature.linePrize = scatterPay->linePrize;
        // Added, not assigned, so that the feature's own win stays: a feature worth 200 with a
        // scatter pay of 50 ends with a prize of 250 and a linePrize of 50.
        feature.prize += scatterPay->prize;
    }
}

}  // namespace

SlotMath::SlotMath(const Json& math, RandomSource& random) : SlotMath(SlotConfig::read(math), random) {}

// The order of the members matters: the rules are built from the checked config, and the matcher
// from the rules. The maps filled below hold pointers into _config, so it must not change after
// construction.
SlotMath::SlotMath(SlotConfig config, RandomSource& random)
    : _config(checked(std::move(config))), _rules(_config.baseGame), _matcher(_rules), _random(random),
      _freespin(random), _retrigger(random) {
    for (const auto& [name, strips] : _config.reels) {
        Reels& reels = _reels[name] = {&strips};
        for (const std::string& scatter : _rules.scatterPrizes()) {
            // One row of flags for each scatter symbol, in the order of scatterPrizes, because
            // getDramaIndexes looks the row up by that index.
            std::vector<bool>& onStrip = reels.scatterOnStrip.emplace_back();
            for (const Symbols& strip : strips) {
                onStrip.push_back(contains(strip, scatter));
            }
        }
    }
    for (const auto& [name, indexes] : _config.paylineSets) {
        PaylineSet& lines = _paylineSets[name];
        for (const int index : indexes) {
            // A set names lines by their index field, not by their place in the list. An unknown
            // line keeps its place as a null, so it still counts in the default number of lines
            // and thus in the total bet.
            const auto payline = std::ranges::find(_config.paylines, index, &Payline::index);
            lines.push_back(payline == _config.paylines.end() ? nullptr : &*payline);
        }
    }
    setup();
}

// Returns to the base game with all its lines active and the generators set anew; the chosen bet
// stays. The sets in force come first, because defaultNumberOfLines reads their size.
void SlotMath::setup() {
    _inForce = setsNamed(_rules.baseGameReelStrip(), _rules.baseGamePayLine());
    _activeLines = defaultNumberOfLines();
    _bonuses.clear();
    // The map yields the bonuses in key order, which becomes the order in which they are tried for
    // a trigger.
    for (const auto& [key, bonus] : _rules.bonuses()) {
        Bonus& generator = _bonuses.emplace_back(_random);
        generator.setGame(bonus);
        generator.setFullStake(defaultNumberOfLines());
    }
    _freespin.setGame(_rules.freespinGame());
    _retrigger.setGame(_rules.retriggerGame());
}

// An unknown name throws std::out_of_range. The pointers stay good because entries of a std::map
// do not move.
SlotMath::Sets SlotMath::setsNamed(const std::string& reels, const std::string& lines) const {
    return {&_reels.at(reels), &_paylineSets.at(lines)};
}

// An empty list becomes the single bet 1, so currentBet can index it without a check. The chosen
// place is kept if it still exists: place 4 in a new list of 3 bets becomes place 2.
void SlotMath::setBetAvailables(std::vector<int> bets) {
    _betAvailables = bets.empty() ? std::vector{1} : std::move(bets);
    _betIndex = std::min(_betIndex, static_cast<int>(_betAvailables.size()) - 1);
}

// The max turns the negative index of a bet that is not offered into the first bet.
void SlotMath::setCurrentBet(int bet) {
    _betIndex = std::max(indexOf(_betAvailables, bet), 0);
}

// The bet is per line: 5 on 20 active lines costs 100.
int SlotMath::totalBet() const {
    return multiplyCoins(currentBet(), _activeLines);
}

void SlotMath::increaseBet() {
    _betIndex = (_betIndex + 1) % static_cast<int>(_betAvailables.size());
}

void SlotMath::decreaseBet() {
    // The first bet wraps to the last: with 4 bets, place 0 counts as 4 and becomes 3.
    _betIndex = (_betIndex > 0 ? _betIndex : static_cast<int>(_betAvailables.size())) - 1;
}

// Starts from the first bet on all lines. Coins of 0 or less leave it there, too few coins for
// that total cut the lines, and otherwise the bet goes up as far as the coins allow.
void SlotMath::maxBet(int coins) {
    _betIndex = 0;
    _activeLines = defaultNumberOfLines();
    if (coins <= 0) {
        return;
    }
    if (coins < totalBet()) {
        _activeLines = std::min(coins, _activeLines);
        return;
    }
    const auto isTooDear = [&](int bet) { return multiplyCoins(bet, _activeLines) > coins; };
    // Finds the first bet that is too dear and takes the one before it, which relies on ascending
    // bets. With bets 1, 2, 5 and 10 on 20 lines and 120 coins, 10 would cost 200, so place 3 is
    // found and place 2, the bet 5, is chosen. The first bet is known to be affordable here, so
    // the place cannot fall below 0.
    const auto end =
        isTooDear(_betAvailables.back()) ? std::ranges::find_if(_betAvailables, isTooDear) : _betAvailables.end();
    _betIndex = static_cast<int>(end - _betAvailables.begin()) - 1;
}

// A pending free play is used before any coins. Refusals and faults end in the error callback with
// the user unchanged; otherwise the ticket goes to the success callback.
void SlotMath::buyTicket(User& user, const std::function<void(SlotTicket)>& success, const Callback& error) {
    const bool gifted = user.pendingFreeplays() > 0;
    const int price = gifted ? 0 : totalBet();
    // A price equal to the balance passes, and so does the 0 of a free play.
    if (price < 0 || price > user.coins()) {
        callIfSet(error);
        return;
    }
    // Drawn before anything is taken, so that a fault in the rules leaves nothing to give back.
    SlotTicket ticket;
    try {
        ticket = generateTicket();
    } catch (const std::exception& fault) {
        LOG.error("{0}", fault.what());
        callIfSet(error);
        return;
    }
    if (gifted) {
        user.setPendingFreeplays(user.pendingFreeplays() - 1);
    } else {
        user.debit(price);
        user.notify(true);
    }
    success(std::move(ticket));
    // Saved after the callback has run, so the charge and whatever the callback changed on the
    // user are both in place by then.
    user.save();
    GameProgression::addcoins(user, price);
}

// A throw from inside a feature skips the lines that restore the sets and the phase. Both are put
// back here before the error goes on, or the next spin would be drawn from the feature's strips.
// The counters need no repair, as each call resets them.
SlotTicket SlotMath::generateTicket() {
    const Sets baseGame = _inForce;
    _depth = _subTickets = 0;
    try {
        return drawSpin(currentBet(), false);
    } catch (...) {
        _inForce = baseGame;
        _freespin.setPhase(Freespin::Phase::ENDED);
        throw;
    }
}

// Draws one spin from the sets in force, for the base game and free spins alike. Line wins stand
// first in the prize list, followed by the scatter entries.
SlotTicket SlotMath::drawSpin(int bet, bool subTicket) {
    SlotTicket ticket{.drawnSymbols = generateSymbolsResult()};
    ticket.prizeList = getPaylinesPaid(ticket.drawnSymbols, bet);
    getScattersPaid(ticket, bet, subTicket);
    for (const PrizeEntry& entry : ticket.prizeList) {
        // The total is an int, so each prize, a double, is turned into coins as it is added and
        // not once at the end.
        ticket.totalWin = toCoins(ticket.totalWin + entry.prize);
    }
    return ticket;
}

Grid SlotMath::generateSymbolsResult() {
    const auto [columns, rows] = _config.dimension;
    Grid grid(static_cast<std::size_t>(columns) * rows);
    for (int column = 0; column < columns; ++column) {
        const Symbols& strip = (*_inForce.reels->strips)[column];
        // One stop for each column; the rows below it follow the strip and wrap past its end. On a
        // strip of 30 symbols, stop 29 shows symbols 29, 0 and 1 in three rows.
        const int stop = _random.index(strip.size());
        for (int row = 0; row < rows; ++row) {
            grid[row * columns + column] = strip[(stop + row) % strip.size()];
        }
    }
    return grid;
}

std::vector<PrizeEntry> SlotMath::getPaylinesPaid(const Grid& grid, int bet) const {
    const int columns = _config.dimension.columns;
    // The whole grid is turned into ids once, and each line then only picks its cells from them.
    const std::vector<LineMatcher::SymbolId> gridIds = _matcher.idsOf(grid);
    std::vector<LineMatcher::SymbolId> lineIds(columns);
    std::vector<int> cells(columns);
    std::vector<PrizeEntry> entries;

    const auto payAlong = [&](const Payline& payline, bool fromRight) {
        for (int step = 0; step < columns; ++step) {
            const int column = fromRight ? columns - 1 - step : step;
            // Payline rows count from 1 and columns from 0: row 2 in column 3 of a grid with 5
            // columns is cell (2 - 1) * 5 + 3 = 8.
            cells[step] = (payline.line[column] - 1) * columns + column;
            lineIds[step] = gridIds.at(cells[step]);
        }
        if (const auto row = _matcher.bestRow(lineIds)) {
            Symbols line;
            std::ranges::transform(cells, std::back_inserter(line), [&](int cell) { return grid[cell]; });
            PrizeEntry& entry = entries.emplace_back(lineEntry(paytable()[*row], line));
            entry.line = payline.index;
            // lineEntry works at a bet of 1 with any multiplier already in, so the line bet comes
            // in here.
            entry.prize *= bet;
            // The cells are in reading order, so a win read from the right is animated from the
            // right edge.
            entry.toAnimate.assign(cells.begin(), cells.begin() + entry.count);
        }
    };
    // A feature may bring a set with fewer lines than are active, so the smaller number bounds the
    // loop.
    for (int line = 0; line < std::min(_activeLines, defaultNumberOfLines()); ++line) {
        if (const Payline* payline = (*_inForce.lines)[line]) {
            payAlong(*payline, false);
            if (_rules.payingMethod() == SlotRules::PAYING_BILATERAL) {
                payAlong(*payline, true);
            }
        }
    }
    return entries;
}

// Shares the matching and multipliers of real lines, so the result also depends on the current
// free spin phase.
std::optional<PrizeEntry> SlotMath::checkMatches(const Symbols& symbols) const {
    const auto row = _matcher.bestRow(_matcher.idsOf(symbols));
    return row ? std::optional(lineEntry(paytable()[*row], symbols)) : std::nullopt;
}

PrizeEntry SlotMath::lineEntry(const PayRow& row, const Symbols& line) const {
    PrizeEntry entry{.symbol = row.symbol, .name = row.name, .count = row.match, .prize = row.value};
    const auto multiply = [&](int factor) {
        entry.prize *= factor;
        entry.multiplier = factor;
    };
    // A multiplier symbol counts anywhere on the line, even beyond the symbols that win.
    const auto isOnLine = [&](const std::string& symbol) { return contains(line, symbol); };
    const Symbols& freespinSymbols = _freespin.multiplierBySymbol();

    if (_freespin.phase() != Freespin::Phase::PRIZES) {
        // Each listed symbol found on the line multiplies once, however often it shows there. With
        // a factor of 2 and two such symbols, a prize of 10 becomes 20 and then 40.
        for (const std::string& symbol : _rules.baseGameMultiplierSymbols()) {
            if (isOnLine(symbol)) {
                multiply(_rules.multiplier());
            }
        }
    } else if (_freespin.haveMultiplier()) {
        // This factor applies whatever symbols the line shows, and the rule by symbol below is
        // then not consulted.
        multiply(_freespin.multiplier());
    } else if (!contains(freespinSymbols, row.symbol) && std::ranges::any_of(freespinSymbols, isOnLine)) {
        // A win of a multiplier symbol itself is not raised. Other wins are raised once, even with
        // several such symbols on the line.
        multiply(_freespin.multiplier());
        entry.symbolMultiplier = true;
        entry.multiplierSymbols = freespinSymbols;
    }
    return entry;
}

// The count must match exactly: 6 symbols do not earn the row for 5. Rows come highest value
// first, so the best of several equal matches is taken, and a count of 0 never meets the rows
// whose match is 0.
std::optional<PrizeEntry> SlotMath::getPaylinesScatterPaid(std::string_view symbol, int count) const {
    for (const PayRow& row : _rules.paytableScatter()) {
        if (row.match == count && count > 0 && row.symbol == symbol) {
            const double prize = row.value * (row.useTotalBet ? totalBet() : currentBet());
            return PrizeEntry{.symbol = row.symbol,
                              .name = row.name,
                              .prize = prize,
                              .linePrize = prize,
                              .useTotalBet = row.useTotalBet};
        }
    }
    return std::nullopt;
}

// Each scatter symbol adds at most one entry: a bonus is tried first, then free spins, then a
// retrigger, and a plain scatter pay is left for last.
void SlotMath::getScattersPaid(SlotTicket& ticket, int bet, bool subTicket) {
    const Grid& grid = ticket.drawnSymbols;
    ticket.dramaIndexes = getDramaIndexes(grid);
    ticket.dramaDuration = _rules.dramaDuration();

    for (const std::string& symbol : _rules.scatterPrizes()) {
        std::vector<int> positions = positionsOf(grid, symbol);
        const auto count = static_cast<int>(positions.size());
        const std::optional<PrizeEntry> scatterPay = getPaylinesScatterPaid(symbol, count);
        const auto append = [&](PrizeEntry entry) -> PrizeEntry& {
            // Taken before the scatter pay is merged, so prizeOnFreespin holds only what the spins
            // themselves won.
            if (entry.freespin) {
                ticket.prizeOnFreespin = toCoins(ticket.prizeOnFreespin + entry.prize);
            }
            // Moving the positions out is fine because append runs at most once for each symbol.
            entry.toAnimate = std::move(positions);
            mergeObjects(entry, scatterPay);
            return ticket.prizeList.emplace_back(std::move(entry));
        };

        if (Bonus* bonus = doesAnyBonusTrigger(symbol, count, subTicket)) {
            ticket.isBonus = true;
            append(bonus->generateTicket(multiplyCoins(bet, _activeLines), grid));
        } else if (_freespin.doesItTrigger(symbol, count, subTicket)) {
            ticket.isFreespin = true;
            append(drawFreespins(count, bet, subTicket));
        } else if (count >= 1 && _retrigger.doesItTrigger(symbol, count, subTicket)) {
            ticket.isRetrigger = true;
            // Named after the merge, which may have put the scatter row's name there.
            append(drawRetrigger(grid, bet)).name = "Freespin";
        } else if (scatterPay) {
            // The merge turns an empty entry into the scatter pay, 0 plus its prize, and the label
            // then replaces the row's name.
            append({}).name = "Scatter Bonus";
        }
    }
}

// The pointer leads into _bonuses and is good until setup fills that list again.
Bonus* SlotMath::doesAnyBonusTrigger(std::string_view symbol, int count, bool subTicket) {
    const auto found = std::ranges::find_if(
        _bonuses, [&](const Bonus& bonus) { return bonus.doesItTrigger(symbol, count, subTicket); });
    return found == _bonuses.end() ? nullptr : &*found;
}

// The state is kept first, because a set of free spins inside another one overwrites the phase and
// figures of the generator they share.
PrizeEntry SlotMath::drawFreespins(int count, int bet, bool subTicket) {
    const Freespin::State around = _freespin.state();
    const int spins = _freespin.getFreespinAmmount(count);
    // Set before the spins are drawn, since lineEntry reads the phase to choose the multiplier.
    _freespin.setPhase(Freespin::Phase::PRIZES);
    auto freeplays = drawSubTickets(spins, bet, setsNamed(_freespin.freespinsReel(), _freespin.freespinPayline()));

    // The spins are summed before they are moved into the entry below.
    _freespin.setFreespinInfo(spins, totalWinOf(freeplays));
    PrizeEntry entry = _freespin.generateTicket(bet);
    entry.name = "Freespin";
    entry.freespin->freeplays = std::move(freeplays);
    // A nested set hands the state back, so the remaining spins of the outer set go on as before;
    // a set started by the base game ends the phase.
    if (subTicket) {
        _freespin.restore(around);
    } else {
        _freespin.setPhase(Freespin::Phase::ENDED);
    }
    return entry;
}

// The generator sees the grid first, as its ticket's count says how many spins to draw; the prize
// then becomes their total. The free spin phase is left alone, so these lines pay by the phase
// around them.
PrizeEntry SlotMath::drawRetrigger(const Grid& grid, int bet) {
    _retrigger.setDrawnSymbols(grid);
    PrizeEntry entry = _retrigger.generateTicket(bet);
    entry.freespin->freeplays =
        drawSubTickets(entry.count, bet, setsNamed(_retrigger.reelstrips(), _retrigger.paylines()));
    entry.prize = totalWinOf(entry.freespin->freeplays);
    return entry;
}

std::vector<SlotTicket> SlotMath::drawSubTickets(int count, int bet, Sets sets) {
    // Checked before anything is reserved or drawn. The spins of nested sets add up: 15 free
    // spins, two of which bring 15 more each, count as 45.
    if (++_depth > MAX_DEPTH || (_subTickets += count) > MAX_SUB_TICKETS) {
        throw RulesError("base_game.freespins: the free spins do not end");
    }
    // Each level keeps the sets it replaced, so nested features unwind one by one.
    const Sets around = std::exchange(_inForce, sets);
    std::vector<SlotTicket> tickets;
    tickets.reserve(count);
    while (std::ssize(tickets) < count) {
        tickets.push_back(drawSpin(bet, true));
    }
    _inForce = around;
    --_depth;
    return tickets;
}

std::vector<DramaRecord> SlotMath::getDramaIndexes(const Grid& grid) const {
    std::vector<DramaRecord> records;
    for (std::size_t scatter = 0; scatter < _rules.scatterPrizes().size(); ++scatter) {
        const std::string& symbol = _rules.scatterPrizes()[scatter];
        if (!contains(grid, symbol)) {
            continue;
        }
        // The flags belong to the strips in force, so the reels of a feature are judged by its own
        // strips. A symbol that triggers nothing passes a minimum of 0.
        if (auto record = planDrama(grid, symbol, _rules.getMinimumOfSymbolsToTrigger(symbol),
                                    _rules.dramaStartsWhenLeft(), _inForce.reels->scatterOnStrip[scatter])) {
            records.push_back(*std::move(record));
        }
    }
    return records;
}

// The first row found is the symbol's highest pay, as the rows are sorted by value.
std::string SlotMath::getSymbolName(std::string_view symbol) const {
    const auto row = std::ranges::find(paytable(), symbol, &PayRow::symbol);
    return row == paytable().end() ? "ERROR" : row->name;
}

// Reads the paytable as configured, with all counts in one row. Null for a symbol without a row;
// otherwise the pointer lives as long as this object.
const PaytableRow* SlotMath::getPayTableRule(std::string_view symbol) const {
    const auto row = std::ranges::find(originalPaytable(), symbol, &PaytableRow::symbol);
    return row == originalPaytable().end() ? nullptr : &*row;
}

// Columns count from 0: position 13 in a grid of 5 columns lies in column 3.
bool SlotMath::isSymbolOnReel(std::string_view symbol, int column, const Grid& grid) const {
    return std::ranges::any_of(positionsOf(grid, symbol),
                               [&](int position) { return position % _config.dimension.columns == column; });
}

}  // namespace pellamor::slot
