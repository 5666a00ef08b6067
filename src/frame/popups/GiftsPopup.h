#pragma once

#include "frame/popups/Popup.h"

namespace pellamor {

class Button;
class GiftInbox;
class GiftSender;
class User;
struct AppRequest;

/// Two tabs: one sends friends a free gift, the other collects what they have sent.
class GiftsPopup : public Popup {
public:
    static constexpr std::string_view COIN = "coin";
    static constexpr std::string_view FREESPIN = "freespin";
    /// The keys of a friend's record at Facebook.
    static constexpr std::string_view USER_ID = "id";
    static constexpr std::string_view USER_NICKNAME = "name";

    void init();

    /// The user record's own list: these friends are not offered, and those who get a gift are added.
    void setExcludedIds(std::vector<std::string>& ids);
    /// With gifts waiting, the popup turns to the collect screen.
    void setUser(User& user);
    /// Asks for the gifts of the account that is logged in.
    void loadAppRequests();
    void populateCollectList(const std::vector<AppRequest>& apprequests);

    const Callback& freespinCollectedCallback() const { return _freespinCollectedCallback; }
    void setFreespinCollectedCallback(Callback callback) { _freespinCollectedCallback = std::move(callback); }
    const Callback& coinCollectedCallback() const { return _coinCollectedCallback; }
    void setCoinCollectedCallback(Callback callback) { _coinCollectedCallback = std::move(callback); }
    const Callback& collectSharedBonusCallback() const { return _collectSharedBonusCallback; }
    void setCollectSharedBonusCallback(Callback callback) { _collectSharedBonusCallback = std::move(callback); }

protected:
    void onDispose() override;

private:
    void onSendGiftTab();
    void onCollectGiftTab();
    void showTab(bool collecting);
    void chooseGift(std::string_view option);
    void onFreespinsCollected();

    Button* _sendTab = nullptr;
    Button* _collectTab = nullptr;
    Sprite* _optionScreen = nullptr;
    Ref<GiftSender> _sender;
    Ref<GiftInbox> _inbox;

    Callback _freespinCollectedCallback;
    Callback _coinCollectedCallback;
    Callback _collectSharedBonusCallback;
};

}  // namespace pellamor
