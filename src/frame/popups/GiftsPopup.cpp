/*
 * Switches between a sending and a collecting part by two tab buttons, whose toggle marks are the
 * only record of which tab is active. The setters and tab handlers reach through the parts and
 * buttons that init creates, so init has to run first. Choosing a gift passes control to the
 * sender, which gets the same close request as the close button.
 */
#include "frame/popups/GiftsPopup.h"

#include "core/sounds/SoundManager.h"
#include "frame/popups/GiftInbox.h"
#include "frame/popups/GiftSender.h"
#include "scenes/display/Button.h"
#include "services/user/User.h"

namespace pellamor {

void GiftsPopup::init() {
    const Callback close = guard([this] { requestClose(); });
    child<Button>("close-button").on(Event::TRIGGERED, this, close);
    _sender = make<GiftSender>(child<Sprite>("send_gift_screen"), close);
    _inbox = make<GiftInbox>(child<Sprite>("collect_gift_screen"),
                             GiftInbox::Callbacks{.coins = guard([this] { callIfSet(_coinCollectedCallback); }),
                                                  .freespins = guard(&GiftsPopup::onFreespinsCollected)});

    _sendTab = &child<Button>("send_gift_tab");
    _sendTab->setToggled(true);
    _sendTab->on(Event::TRIGGERED, this, &GiftsPopup::onSendGiftTab);
    _collectTab = &child<Button>("collect_gift_tab");
    _collectTab->setToggled(false);
    _collectTab->on(Event::TRIGGERED, this, &GiftsPopup::onCollectGiftTab);

    _optionScreen = &child<Sprite>("option_screen");
    _optionScreen->child<Button>("coins_button").on(Event::TRIGGERED, this, [this] { chooseGift(COIN); });
    _optionScreen->child<Button>("fs_button").on(Event::TRIGGERED, this, [this] { chooseGift(FREESPIN); });
    playEffect("open_popup_snd");
}

void GiftsPopup::setExcludedIds(std::vector<std::string>& ids) {
    _sender->setExcludedIds(ids);
}

void GiftsPopup::setUser(User& user) {
    // The flag is taken down as it is used, so a later call with the same user does not turn the
    // tab again until the flag is raised anew.
    if (user.hasGifts()) {
        user.setHasGifts(false);
        onCollectGiftTab();
    }
}

void GiftsPopup::loadAppRequests() {
    _inbox->load();
}

void GiftsPopup::populateCollectList(const std::vector<AppRequest>& apprequests) {
    _inbox->setRequests(apprequests);
}

void GiftsPopup::onDispose() {
    // The refs are null if init never ran, hence the check.
    for (Owner* part : std::initializer_list<Owner*>{_sender.get(), _inbox.get()}) {
        if (part) {
            part->dispose();
        }
    }
    Popup::onDispose();
}

void GiftsPopup::onSendGiftTab() {
    // By the mark as the tap has flipped it. Waiting gifts bring up the collect screen with that mark still on, so the
    // first tap there keeps the screen and only moves the mark.
    const bool collecting = !_sendTab->toggled();
    _collectTab->setToggled(collecting);
    showTab(collecting);
}

void GiftsPopup::onCollectGiftTab() {
    // Read before the next line overwrites it. From the start state, a tap turns the collect mark
    // on: collecting is true and the send mark goes off. Called from setUser there is no tap, the
    // collect mark stays off, and so the send mark stays on.
    const bool collecting = _sendTab->toggled();
    _sendTab->setToggled(!_collectTab->toggled());
    showTab(collecting);
}

void GiftsPopup::showTab(bool collecting) {
    swapChildren(*_sendTab, *_collectTab);
    _optionScreen->setVisible(!collecting);
    _inbox->setShown(collecting);
}

void GiftsPopup::chooseGift(std::string_view option) {
    _sendTab->setVisible(false);
    _collectTab->setVisible(false);
    _optionScreen->setVisible(false);
    _sender->start(std::string(option));
}

void GiftsPopup::onFreespinsCollected() {
    // The callback goes first, because the popup may be disposed once the close request returns.
    callIfSet(_freespinCollectedCallback);
    requestClose();
}

}  // namespace pellamor
