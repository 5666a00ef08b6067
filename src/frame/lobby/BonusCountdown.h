#pragma once

#include "platform/Owner.h"
#include "services/user/Bonuses.h"

#include <string>

namespace pellamor {

class MovieClip;
class Sprite;
class TamselButton;
class User;

/// The lobby's "special-bonus": the step of the hourly bonus, the time until it is due, and then its button.
class BonusCountdown : public Owner {
public:
    /// The step whose prize is spun for.
    static constexpr int MEGA_BONUS_INDEX = 5;

    explicit BonusCountdown(Sprite& panel);

    /// Shows the user's hourly bonus, if there is one, and from then on counts its `nextTime` down in place.
    void updateBonus(User& user);
    TamselButton& collectButton() const { return _collectSpecialButton; }

    /// "01:02:05".
    static std::string clockText(int seconds);

private:
    void adjustNextBonusTime();
    void offer(const HourlyBonusInfo& bonus);

    TamselButton& _collectSpecialButton;
    Sprite& _collectScore;
    MovieClip& _steps;
    User* _user = nullptr;
    DelayedCall _adjustCall;
    /// The bonus as we last left it, and the moment for which its time holds.
    BonusId _lastId = 0;
    int _lastNextTime = 0;
    std::int64_t _lastTimeMillis = 0;
};

}  // namespace pellamor
