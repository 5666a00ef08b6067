/*
 * Lets the player pick one of the scatters where they landed on the reels, then shows the drawn
 * prize on it and the missed values on the rest. continueAnimationsAndSounds moves the targets
 * onto the symbols, start begins to listen, and the first valid tap stops the listening and opens
 * the target. The bonus ends a while after the click animation completes.
 */
#include "games/slot/bonus/SlotBonusPickFromReel.h"

#include "core/sounds/SoundManager.h"
#include "core/utils/Coins.h"
#include "core/utils/Utils.h"
#include "games/slot/bonus/Picking.h"
#include "platform/display/Children.h"

namespace pellamor::slot {
namespace {

constexpr const char* SCATTER = "sc";
constexpr const char* MUSIC = "sc_music_loop_snd";
constexpr int GRID_COLUMNS = 5;
constexpr float TOP_ROW_Y = 205;
constexpr float ROW_PITCH = 132;
constexpr Color MISSED_COLOR = 0x666666;
constexpr double PRIZE_SOUND_SECONDS = 1.5;
constexpr double END_SECONDS = 2;

/// Down the first, the third and the fifth reel.
std::vector<int> scatterRows(const Grid& grid) {
    std::vector<int> rows;
    for (const int column : {0, 2, 4}) {
        // The grid is stored row by row, so a step of five stays on one reel: cell 12 is column 2,
        // row 2.
        for (int cell = column; cell < std::ssize(grid); cell += GRID_COLUMNS) {
            if (grid[cell] == SCATTER) {
                rows.push_back(cell / GRID_COLUMNS);
            }
        }
    }
    return rows;
}

void showValue(TextField& text, int coins, Color color) {
    text.setText(formatCoins(coins));
    text.setColor(color);
    text.setVisible(true);
}

}  // namespace

void SlotBonusPickFromReel::init(LibraryLoader& library) {
    PrizeBonus::init(library);
    for (Sprite* holder : childrenOf<Sprite>(child<Sprite>("targets"))) {
        holder->setUseHandCursor(true);
        _targets.push_back({holder, &holder->child<MovieClip>("idle"), &holder->child<MovieClip>("click"),
                            &holder->child<TextField>("text")});
    }
    reset();
}

void SlotBonusPickFromReel::setData(PrizeEntry entry) {
    PrizeBonus::setData(std::move(entry));
    reset();
}

void SlotBonusPickFromReel::reset() {
    for (const Target& target : _targets) {
        target.idle->stop();
        target.idle->setVisible(true);
        target.click->stop();
        target.click->setVisible(false);
        target.text->setVisible(false);
    }
}

void SlotBonusPickFromReel::continueAnimationsAndSounds() {
    const std::vector<int> rows = scatterRows(bonus().symbols);
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        // The first target goes to the first scatter found, and so on; a scatter in row 1 puts it
        // at 205 + 132 = 337. Targets without a scatter keep their height.
        if (i < rows.size()) {
            _targets[i].holder->setY(TOP_ROW_Y + static_cast<float>(rows[i]) * ROW_PITCH);
        }
        _targets[i].idle->setLoop(true);
        _targets[i].idle->play();
    }
}

void SlotBonusPickFromReel::start() {
    playMusic(MUSIC);
    on(TouchEvent::TOUCH, this, &SlotBonusPickFromReel::onTouch);
}

void SlotBonusPickFromReel::onTouch(const TouchEvent& event) {
    const DisplayObject* tapped = tappedAlone(event);
    // Only the idle clip counts as a hit; a tap on anything else leaves the listener in place.
    const auto picked = std::ranges::find_if(_targets, [&](const Target& target) { return target.idle == tapped; });
    if (picked != _targets.end()) {
        off(TouchEvent::TOUCH, this, &SlotBonusPickFromReel::onTouch);
        open(*picked);
    }
}

void SlotBonusPickFromReel::open(const Target& picked) {
    picked.idle->setVisible(false);
    picked.click->setVisible(true);
    picked.click->once(Event::COMPLETE, this, [this] { endAfter(END_SECONDS); });
    picked.click->play();
    playEffect("scatter_select_snd");
    delay(PRIZE_SOUND_SECONDS, [] { playEffect("scatter_prize_snd"); });

    // Missed values are dealt in target order, with 0 once they run out. They still need toCoins,
    // while prize() is already in coins.
    auto missed = bonus().values.begin();
    for (const Target& target : _targets) {
        target.idle->pause();
        // Compares addresses, so the caller must pass the element of _targets itself, not a copy.
        if (&target == &picked) {
            showValue(*target.text, prize(), WHITE);
        } else {
            showValue(*target.text, missed == bonus().values.end() ? 0 : toCoins(*missed++), MISSED_COLOR);
        }
    }
}

void SlotBonusPickFromReel::showIntroPopup(Sprite& popup, Callback callback) {
    runIntroPopup(popup, std::move(callback));
}

void SlotBonusPickFromReel::showEndPopup(Sprite& popup, bool shareToggle, Callback callback) {
    stopMusic(MUSIC);
    playEffect("popup_credits_won_snd");
    presentPrize(popup, formatCoins(prize()), shareToggle, std::move(callback));
}

}  // namespace pellamor::slot
