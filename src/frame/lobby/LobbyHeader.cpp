/*
 * Shows the player's coins, level and progress in parts looked up once in the header sprite, which
 * must outlive this object's use of them. updateHeader is the way in for new figures: it writes
 * the balance, then passes any progression through showProgress to fillBar. focusBalance is
 * separate and lifts the balance parts above the shared MaskedScreen for a few seconds.
 */
#include "frame/lobby/LobbyHeader.h"

#include "core/sounds/SoundManager.h"
#include "platform/display/Image.h"
#include "platform/display/ParticleSystem.h"
#include "platform/log/Logger.h"
#include "scenes/display/IncrementalLabel.h"
#include "scenes/display/MaskedScreen.h"
#include "services/user/User.h"

#include <algorithm>

namespace pellamor {
namespace {

constexpr Logger LOG{"Lobby"};

constexpr int FULL_BAR_WIDTH = 440;
constexpr double BAR_SECONDS = 0.5;
constexpr double PARTICLE_SECONDS = 2;
constexpr double SPOTLIGHT_SECONDS = 3;

// Needs a next level, which showProgress checks first. Between 1000 and 3000 XP, 1500 XP gives 500
// * 100 / 2000 = 25. XP outside the level is held to 0 or 100, and a span of zero or less counts
// as full, which also avoids dividing by zero.
int percentOfLevel(const LevelInfo& level, std::int64_t xp) {
    const std::int64_t span = std::int64_t{level.nextLevel->requiredXP} - level.requiredXP;
    return span > 0 ? static_cast<int>(std::clamp<std::int64_t>((xp - level.requiredXP) * 100 / span, 0, 100)) : 100;
}

}  // namespace

LobbyHeader::LobbyHeader(Sprite& header, const std::vector<std::string>& balanceParts)
    : _coinsText(header.descendant<IncrementalLabel>("coins_text")),
      _coinsParticle(header.descendant<ParticleSystem>("coin_particle")),
      _levelText(header.child<TextField>("level_text")),
      _levelPercentText(header.child<IncrementalLabel>("level_percent_text")),
      _levelBar(header.child<Image>("levelbar")), _levelBarTip(header.child("levelbartip")) {
    _levelPercentText.setShowPercent(true);
    _levelBar.setSmoothing(Smoothing::Trilinear);
    for (const std::string& name : balanceParts) {
        _balanceParts.push_back(header.findDescendant(name));
    }
}

void LobbyHeader::updateHeader(const User& user) {
    _coinsText.setValue(static_cast<double>(user.coins()) - user.coinsInDebit());
    if (const ProgressionData* progression = user.progression()) {
        showProgress(*progression);
    }
}

void LobbyHeader::focusBalance() {
    playEffect("collect_gifts_loop_snd");
    // An exception while lifting a part is only logged, so the timer below is still set and closes
    // whatever was already lifted.
    try {
        for (DisplayObject* part : _balanceParts) {
            MaskedScreen::getInstance().focusElement(part);
        }
    } catch (const std::exception& error) {
        LOG.error("Error on focusBalance {0}", error.what());
    }
    _coinsParticle.start(PARTICLE_SECONDS);
    // A second call within the three seconds restarts the wait; otherwise the first timer would
    // close the new spotlight early.
    _spotlightEnd.cancel();
    _spotlightEnd = delay(SPOTLIGHT_SECONDS, [] { MaskedScreen::getInstance().close(); });
}

void LobbyHeader::showProgress(const ProgressionData& progression) {
    const LevelInfo& level = *progression.level;
    _levelText.setText(std::to_string(level.id));
    // At the last level there is nothing to measure against, so a dash stands for the percentage
    // and the bar is empty.
    if (!level.nextLevel) {
        _levelPercentText.showNoValue("-");
        fillBar(0);
        return;
    }
    const int percent = percentOfLevel(level, progression.xp);
    _levelPercentText.setValue(percent);
    _levelPercentText.refresh();
    fillBar(percent);
}

void LobbyHeader::fillBar(int percent) {
    // Whole units, rounded down: 25 percent gives 440 * 25 / 100 = 110, and 33 percent gives 145.
    const int wholeWidth = FULL_BAR_WIDTH * percent / 100;
    const auto width = static_cast<float>(wholeWidth);
    // An update can arrive during the last animation, and two tweens would pull the same property
    // in different directions.
    cancelTweens(_levelBar);
    cancelTweens(_levelBarTip);
    tween(_levelBar, BAR_SECONDS).width(width).ease(Ease::Out);
    tween(_levelBarTip, BAR_SECONDS).x(_levelBar.x() + width).ease(Ease::Out);
}

}  // namespace pellamor
