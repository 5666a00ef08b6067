#pragma once

#include "platform/Owner.h"
#include "services/facebook/GiftRequests.h"

namespace pellamor {

class Event;
class List;
class Sprite;

/// Works the collect screen of the gifts popup: it lists the requests that the player has received, and redeems them.
class GiftInbox : public Owner {
public:
    /// What has just been collected.
    struct Callbacks {
        Callback coins;
        Callback freespins;
    };

    /// Hides the screen.
    GiftInbox(Sprite& screen, Callbacks callbacks);

    void load();
    void setRequests(const std::vector<AppRequest>& requests);

    bool isShown() const;
    /// A spinner covers the screen until the requests have come. If they failed to, they are asked for again.
    void setShown(bool shown);

private:
    enum class State { Waiting, Loaded, Failed };

    /// The spinner stays while the shown screen waits for its requests.
    void checkGiftsToCollect();
    void onLoadFailed(const RequestFailure& failure);
    void colletGift(const Event& event);
    void redeemGift(const std::string& requestId);
    void collectGiftComplete(const std::string& requestId, const CollectedGift& gift);
    void redeemSharedBonus(std::int64_t bonusId);
    void onConsumeSharedBonus(const BalanceChange& balance);
    void removeRow(const std::string& requestId);
    void showWhetherEmpty();

    Sprite& _screen;
    List& _list;
    DisplayObject& _infoText;
    Callbacks _callbacks;
    State _state = State::Waiting;
};

}  // namespace pellamor
