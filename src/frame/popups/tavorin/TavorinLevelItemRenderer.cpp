/*
 * Draws one game row and reports taps on it. `initialize()` looks up the parts once, and
 * `commitData()` rewrites them for the entry given, choosing title, background and tappability by
 * whether the user has unlocked the game. `onTriggered()` turns a plain tap into a bubbling event
 * that carries the game.
 */
#include "frame/popups/tavorin/TavorinLevelItemRenderer.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/utils/Utf16.h"
#include "frame/popups/tavorin/RowPicture.h"
#include "platform/text/TextField.h"
#include "scenes/loaders/LibraryLoader.h"
#include "services/progression/Unlocking.h"

namespace pellamor {
namespace {

constexpr std::size_t NAME_LENGTH = 16;

// Counts UTF-16 units and adds the dots on top of the limit: a name of 16 units stays as it is,
// one of 20 becomes 16 units and "...", 19 in all.
std::string shortened(const std::string& name) {
    return utf16Length(name) > NAME_LENGTH ? std::string(utf16Prefix(name, NAME_LENGTH)) + "..." : name;
}

}  // namespace

void TavorinLevelItemRenderer::initialize() {
    _gameIcon = &child<Image>("game_icon");
    _backgroundImage = &child<Image>("background");
    _levelTextField = &child<TextField>("levelTextField");
    _unlockedTitle = &child<TextField>("unlockedTextField");
    setSize(_backgroundImage->bounds().size());
    on(Event::TRIGGERED, this, &TavorinLevelItemRenderer::onTriggered);
}

void TavorinLevelItemRenderer::commitData(const UserGame& entry) {
    const GameInfo& game = entry.gameInfo;
    // `entry.user` is dereferenced unchecked, so an entry must have its user set, although the
    // field starts as null.
    const bool unlocked = isUnlocked(game, *entry.user);
    _levelTextField->setText(shortened(game.name));
    showTexture(*_gameIcon, library()->findTexture("games/icon_" + game.underscoredName()));
    _unlockedTitle->setText(
        unlocked ? LocalizationProvider::getLocalizedString("${my_tavorin_unlocked}")
                 : LocalizationProvider::getDynamicLocalizedString("${my_tavorin_unlock_at}", {game.requiredLevel}));
    _backgroundImage->setTexture(
        library()->getTexture(unlocked ? "base/green-line-tab-progress" : "base/green-line-tab-locked"));
    setTappable(unlocked);
    setUseHandCursor(unlocked);
}

void TavorinLevelItemRenderer::onTriggered(const Event& event) {
    // The tap itself does not bubble; we also hear the event that we send on.
    if (!event.bubbles() && data()) {
        // This reaches our own listener again, this time as a bubbling event. Without the check
        // above, each call would send another.
        bubble(Event::TRIGGERED, data()->gameInfo);
    }
}

}  // namespace pellamor
