#pragma once

#include "frame/game/Sharing.h"
#include "platform/Owner.h"

namespace pellamor {

class BonusCountdown;
class MegaWheel;
class Sprite;
class User;
struct HourlyBonusAnswer;
struct HourlyBonusInfo;
struct RequestFailure;

/// Takes the hourly bonus from its countdown, by way of the wheel for a mega bonus, to its redemption on the server.
class HourlyBonusDesk : public Owner {
public:
    struct Callbacks {
        Callback wheelOpened;
        /// The coins are in the balance and the wheel is closed. After a share this comes a second time.
        Callback paid;
        ShareCoinsCallback share;
    };

    HourlyBonusDesk(Sprite& bonusPanel, Sprite& wheelPanel, Callbacks callbacks);

    void updateBonus(User& user);
    bool isRedeeming() const { return _isRedeeming; }

protected:
    void onDispose() override;

private:
    void collectSpecialBonus();
    void consumeSpecialBonus();
    void onConsumeHourlyBonus(const HourlyBonusInfo& bonus, const HourlyBonusAnswer& answer);
    void onErrorConsumeHourlyBonus(const RequestFailure& failure);
    void endRedeeming();

    Ref<BonusCountdown> _countdown;
    Ref<MegaWheel> _wheel;
    Callbacks _callbacks;
    User* _user = nullptr;
    bool _isRedeeming = false;
};

}  // namespace pellamor
