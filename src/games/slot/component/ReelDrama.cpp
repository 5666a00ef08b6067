/*
 * Decides from the spin's records which columns to hold, and swaps the running sound for a rising
 * one when a column is announced. `beginSpin` comes first; then `holds` serves the planning of the
 * stops, `check` the landings before the last, and `endSpin` clears lights and sounds. `cease`
 * stops sounds only, so the lights stay until `endSpin`.
 */
#include "games/slot/component/ReelDrama.h"

#include "core/sounds/SoundManager.h"
#include "core/utils/Ranges.h"
#include "scenes/display/WidgetHelpers.h"

#include <fmt/format.h>

namespace pellamor::slot {
namespace {

constexpr double LOOP_START_SECONDS = 3;
constexpr int NEVER_CANCELLED = -1;
constexpr std::string_view REEL_LOOP = "spin_reel_loop";
constexpr std::string_view RISING = "spin_reel_up";
constexpr std::string_view RISEN_LOOP = "spin_reel_loop_up";

}  // namespace

void ReelDrama::beginSpin(std::vector<DramaRecord> records) {
    _records = std::move(records);
    _soundEvents.clear();
    _hasSwitchedSound = false;
    loopEffect(REEL_LOOP);
}

bool ReelDrama::holds(int column) const {
    return std::ranges::any_of(_records, [&](const DramaRecord& record) {
        // The cancelling column itself still holds: with a cancel index of 2 and drama on columns
        // 2, 3 and 4, only column 2 does.
        return contains(record.dramaIndexes, column) &&
               (record.cancelIndex == NEVER_CANCELLED || record.cancelIndex >= column);
    });
}

void ReelDrama::check(int column) {
    for (const DramaRecord& record : _records) {
        // -1 needs its own test, as it is below every column and would read as cancelled.
        if (record.cancelIndex != NEVER_CANCELLED && record.cancelIndex <= column) {
            hideSymbol(record.symbol);
        } else if (contains(record.columns, column)) {
            announce(record.symbol, column);
        }
    }
}

void ReelDrama::cease() {
    stopEffect("spin_reel");
    stopEffect("spin_stop");
    stopRisingSounds();
}

void ReelDrama::endSpin() {
    hideAll();
    stopEffect(REEL_LOOP);
    stopRisingSounds();
}

bool ReelDrama::show(const std::string& symbol, int column) {
    if (!_backgrounds || !_animations) {
        return false;
    }
    const std::string name = fmt::format("{}_{}", symbol, column + 1);
    DisplayObject* background = _backgrounds->findChild(name);
    if (!background) {
        return false;
    }
    background->setVisible(true);
    runAnimations(_animations->findChild<Sprite>(name), true);
    return true;
}

void ReelDrama::hideAll() {
    hideIf([](const std::string&) { return true; });
}

void ReelDrama::hideSymbol(const std::string& symbol) {
    hideIf([&](const std::string& name) { return name.substr(0, name.rfind('_')) == symbol; });
}

void ReelDrama::announce(const std::string& symbol, int column) {
    // The count starts at 0 for each symbol in each spin, and this sound plays even where the
    // scene has nothing to light.
    playEffect(fmt::format("spin_{}event_{}", symbol, _soundEvents[symbol]++));
    if (!show(symbol, column)) {
        return;
    }
    playEffect(RISING);
    playEffect("spin_antecipation");
    // Only the first lit announcement of a spin switches the loop; later ones just play the rising
    // sounds again.
    if (!std::exchange(_hasSwitchedSound, true)) {
        stopEffect(REEL_LOOP);
        _loopStart = delay(LOOP_START_SECONDS, [] { loopEffect(RISEN_LOOP); });
    }
}

void ReelDrama::hideIf(const std::function<bool(const std::string& name)>& isMeant) {
    for (const Sprite* group : {_backgrounds, _animations}) {
        if (!group) {
            continue;
        }
        for (const auto& item : group->children()) {
            if (isMeant(item->name())) {
                runAnimations(group == _animations ? dynamic_cast<Sprite*>(item.get()) : nullptr, false);
                item->setVisible(false);
            }
        }
    }
}

void ReelDrama::stopRisingSounds() {
    // Cancelled too, or the risen loop could still start after the spin has ended.
    _loopStart.cancel();
    stopEffect(RISING);
    stopEffect(RISEN_LOOP);
}

}  // namespace pellamor::slot
