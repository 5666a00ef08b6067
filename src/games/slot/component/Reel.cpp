/*
 * Turns a drawn grid into timed orders for five columns and counts their landings to know when the
 * spin is over. `init` comes first, as it builds the columns and sets the bounds that the rest
 * works with. `spin` gives each column its symbols and stop time; each landing comes back through
 * `onColumnLanded`, which feeds the drama and, after the fifth, dispatches the end. The win
 * effects read the symbols from the columns, so no second copy of the grid is kept here.
 */
#include "games/slot/component/Reel.h"

#include "core/sounds/SoundManager.h"
#include "core/utils/Ranges.h"
#include "core/utils/Utils.h"
#include "games/slot/component/ReelContainer.h"
#include "games/slot/component/ReelTiming.h"
#include "platform/display/MovieClip.h"
#include "scenes/loaders/LibraryLoader.h"

#include <fmt/format.h>

#include <cmath>

namespace pellamor::slot {
namespace {

constexpr ReelTiming NORMAL_TIMING{.stopDelay = 2, .windUp = 0.8};
constexpr ReelTiming FREESPIN_TIMING{.stopDelay = 0.8, .windUp = 0.2};
constexpr double STAGGER_SECONDS = 0.3;
constexpr double BADGE_SECONDS = 0.5;

// Column 2 takes cells 2, 7 and 12, so the names go from top to bottom as `ReelContainer` expects.
Symbols columnOf(const Grid& grid, int column) {
    Symbols names;
    for (int row = 0; row < REEL_ROWS; ++row) {
        names.push_back(grid.at(row * REEL_COLUMNS + column));
    }
    return names;
}

ReelContainer::Pool makePool(const LibraryLoader& library, const Reel::Settings& settings) {
    ReelContainer::Pool pool;
    for (const std::string& symbol : settings.symbolList) {
        std::string prefix = settings.assetPrefix;
        replaceAll(prefix, "%s", symbol);
        // `<=` makes `REEL_ROWS + 1` copies, four: enough to fill a column with one symbol and
        // still have a clip of it for the slot above the window.
        for (int copy = 0; copy <= REEL_ROWS; ++copy) {
            pool.emplace_back(library.getAnimclip(prefix, settings.frameRate))->setName(symbol);
        }
    }
    return pool;
}

}  // namespace

void Reel::init(const LibraryLoader& library, Settings settings) {
    _settings = std::move(settings);
    setPosition(_settings.reelBounds.topLeft());
    for (int column = 0; column < REEL_COLUMNS; ++column) {
        const float left = std::trunc(static_cast<float>(column) * (columnWidth() + _settings.padding.x));
        const Rect area{left, _settings.padding.y, columnWidth(), std::trunc(_settings.reelBounds.height)};
        ReelContainer::Pool pool = makePool(library, _settings);
        _numFrames = pool.empty() ? 0 : pool.front()->numFrames();
        _columns.push_back(&add<ReelContainer>(REEL_ROWS, area, std::move(pool), column));
    }
}

void Reel::setDrawnSymbols(const Grid& symbols) {
    for (ReelContainer* column : _columns) {
        column->setReelSlotsPositions(columnOf(symbols, column->id()));
    }
}

void Reel::spin(const Grid& symbols, std::vector<DramaRecord> dramaInformation, double dramaDuration) {
    for (ReelContainer* column : _columns) {
        // Unsubscribed first, because `stopSpin` dispatches `Event::COMPLETE` at once, and the
        // landings of the old spin would otherwise be counted and could announce its end.
        column->off(Event::COMPLETE, this);
        column->stopAll();
        if (column->isSpinning()) {
            column->stopSpin();
        }
    }
    _landings = 0;
    _isStopping = false;
    _isFirstSound = true;
    _drama.beginSpin(std::move(dramaInformation));
    stopExpandables();
    hideMultipliers();

    // The holds add up, so a held column also puts off those to its right. At a stop delay of 2
    // and a drama duration of 3, with only column 3 held, the stop times are 2, 2.3, 2.6, 5.9 and
    // 6.2 seconds.
    double held = 0;
    for (ReelContainer* column : _columns) {
        const int index = column->id();
        const double plainStop = ReelTiming::instance().stopDelay + STAGGER_SECONDS * index;
        held += _drama.holds(index) ? dramaDuration : 0;
        // The column after a held one speeds up at the plain stop time of its left neighbour: 2.9
        // seconds for column 4 in that example.
        const double speedUpDelay = _drama.holds(index - 1) ? plainStop - STAGGER_SECONDS : 0;
        column->spinReel(plainStop + held, columnOf(symbols, index), speedUpDelay);
        column->on(Event::COMPLETE, this, &Reel::onColumnLanded);
    }
    _isPlaying = true;
}

void Reel::ceaseRunningSpin() {
    _drama.cease();
    // Set before the loop, since `stopSpin` lands a column synchronously and `onColumnLanded` must
    // not announce drama for it.
    _isStopping = true;
    // A listener may answer the last landing with a new spin, which clears the flag and is not ours to stop.
    for (ReelContainer* column : _columns) {
        if (_isStopping && column->isSpinning()) {
            column->stopSpin();
        }
    }
}

void Reel::pauseGame() {
    std::ranges::for_each(_columns, &ReelContainer::pauseSpinning);
}

void Reel::unPauseGame() {
    std::ranges::for_each(_columns, &ReelContainer::continueSpinning);
}

void Reel::setIsFreespin(bool isFreespin) {
    ReelTiming::instance() = isFreespin ? FREESPIN_TIMING : NORMAL_TIMING;
}

void Reel::animate(const std::vector<int>& cells, bool playSound, bool forcePlaySound, bool gettingBackFromFeature) {
    // The flag is used up even by a call with `playSound` false, so after a silent first call the
    // later ones stay silent unless forced.
    const bool withSound = (std::exchange(_isFirstSound, false) || forcePlaySound) && playSound;
    for (const int cell : cells) {
        _columns.at(cell % REEL_COLUMNS)->playSymbol(cell / REEL_COLUMNS, withSound);
        if (!gettingBackFromFeature) {
            _drama.show(symbolAt(cell), cell % REEL_COLUMNS);
        }
    }
}

bool Reel::animateExpandables(const std::vector<int>& cells) {
    if (!_expandableSymbols) {
        return false;
    }
    bool hasPlayed = false;
    for (int column = 0; column < REEL_COLUMNS; ++column) {
        // The top cell has the same number as its column, so this is the symbol that the whole
        // column must match.
        const std::string& symbol = symbolAt(column);
        bool isFilled = true;
        bool hasWon = false;
        for (int cell = column; cell < REEL_ROWS * REEL_COLUMNS; cell += REEL_COLUMNS) {
            isFilled = isFilled && symbolAt(cell) == symbol;
            hasWon = hasWon || pellamor::contains(cells, cell);
        }
        // These names count columns from 0, unlike those of the drama groups.
        auto* clip = _expandableSymbols->findChild<MovieClip>(fmt::format("{}_{}", symbol, column));
        if (clip && isFilled && hasWon) {
            clip->setVisible(true);
            clip->setLoop(false);
            clip->restart();
            playEffect("expanding_" + symbol);
            hasPlayed = true;
        }
    }
    return hasPlayed;
}

void Reel::animateMultipliers(const std::vector<int>& cells, int multiplier, const Symbols& symbols) {
    if (!_symbolMultipliers) {
        return;
    }
    for (const int cell : cells) {
        DisplayObject* badge = _symbolMultipliers->findChild(
            fmt::format("multiplier_x{}_{}_{}", multiplier, cell / REEL_COLUMNS, cell % REEL_COLUMNS));
        // A badge that is still popping is left alone, so a cell listed twice doesn't start it
        // over.
        if (badge && pellamor::contains(symbols, symbolAt(cell)) && !isTweening(*badge)) {
            badge->setVisible(true);
            badge->setScale(0);
            tween(*badge, BADGE_SECONDS).scale(1).ease(Ease::OutBack);
        }
    }
}

void Reel::stopAnimation() {
    std::ranges::for_each(_columns, &ReelContainer::stopAll);
}

void Reel::stopExpandables() {
    if (_expandableSymbols) {
        for (const auto& clip : _expandableSymbols->children()) {
            clip->setVisible(false);
            // Cutting at the last underscore gives back the symbol, even one with underscores in
            // its name, and so the sound that `animateExpandables` started.
            stopEffect("expanding_" + clip->name().substr(0, clip->name().rfind('_')));
        }
    }
}

void Reel::hideMultipliers() {
    if (_symbolMultipliers) {
        for (const auto& badge : _symbolMultipliers->children()) {
            badge->setVisible(false);
        }
    }
}

ReelConfiguration Reel::reelConfiguration() const {
    ReelConfiguration configuration{.symbolsDimentions = _columns.front()->symbolBounds()};
    for (int row = 0; row < REEL_ROWS; ++row) {
        for (const ReelContainer* column : _columns) {
            configuration.symbolList.push_back(column->getSlotPosition(row));
        }
    }
    return configuration;
}

Size Reel::slotBounds() const {
    const Size symbol = _columns.front()->symbolBounds();
    return {(symbol.width + columnWidth()) / 2, symbol.height};
}

void Reel::onDispose() {
    _drama.dispose();
    _columns.clear();
    Sprite::onDispose();
}

void Reel::onColumnLanded() {
    // Landings are counted, not told apart: a column that was sped up can land before the one on its left.
    const int earlier = _landings++;
    if (_landings == REEL_COLUMNS) {
        // Cleared before the dispatch, which comes last: a listener may call `spin` from it, and
        // the state set there must stand.
        _isPlaying = false;
        _drama.endSpin();
        dispatch(Event::COMPLETE);
    } else if (!_isStopping) {
        _drama.check(earlier);
    }
}

const std::string& Reel::symbolAt(int cell) const {
    return _columns.at(cell % REEL_COLUMNS)->getSymbolName(cell / REEL_COLUMNS);
}

float Reel::columnWidth() const {
    // Whole pixels: bounds 1000 wide with a padding of 10 give (1000 - 40) / 5 = 192.
    return std::trunc((_settings.reelBounds.width - _settings.padding.x * (REEL_COLUMNS - 1)) / REEL_COLUMNS);
}

}  // namespace pellamor::slot
