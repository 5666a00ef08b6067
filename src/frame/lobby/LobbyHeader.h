#pragma once

#include "platform/Owner.h"

#include <string>
#include <vector>

namespace pellamor {

class Image;
class IncrementalLabel;
class ParticleSystem;
class Sprite;
class TextField;
class User;
struct ProgressionData;

/// The balance and the level in the lobby's header.
class LobbyHeader : public Owner {
public:
    /// `balanceParts` names what the spotlight on the balance lifts, from the bottom up.
    LobbyHeader(Sprite& header, const std::vector<std::string>& balanceParts);

    void updateHeader(const User& user);
    void focusBalance();

private:
    void showProgress(const ProgressionData& progression);
    void fillBar(int percent);

    IncrementalLabel& _coinsText;
    ParticleSystem& _coinsParticle;
    TextField& _levelText;
    IncrementalLabel& _levelPercentText;
    Image& _levelBar;
    DisplayObject& _levelBarTip;
    std::vector<DisplayObject*> _balanceParts;
    DelayedCall _spotlightEnd;
};

}  // namespace pellamor
