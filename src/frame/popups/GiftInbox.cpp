/*
 * Loads the received requests into a list and redeems the one that is tapped. `_state` records how
 * the loading stands, and together with the screen's visibility it decides whether the spinner
 * runs, whether a failure is announced and whether the load is repeated. A tap takes one of three
 * paths: a request without an object is consumed through the Facebook bridge, a play or coin gift
 * is collected by request id, and a shared bonus is redeemed by bonus id. Rows are found again by
 * request id, since their positions shift as others are removed.
 */
#include "frame/popups/GiftInbox.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "platform/controls/List.h"
#include "platform/log/Logger.h"
#include "scenes/display/AlertDialog.h"
#include "scenes/display/LoaderIcon.h"
#include "services/analytics/Analytics.h"
#include "services/facebook/FacebookBridge.h"
#include "services/logger/UserLogger.h"
#include "services/user/AccountRequests.h"

namespace pellamor {
namespace {

constexpr Logger LOG{"GiftsPopup"};
/// The spotlight gets to the balance first.
constexpr double COINS_DELAY_SECONDS = 1;

bool contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

LoaderIcon& spinner() {
    return LoaderIcon::getInstance();
}

}  // namespace

GiftInbox::GiftInbox(Sprite& screen, Callbacks callbacks)
    : _screen(screen), _list(screen.child<List>("collect_list")), _infoText(screen.child("info_text")),
      _callbacks(std::move(callbacks)) {
    screen.setVisible(false);
    _infoText.setVisible(false);
    _list.on(Event::TRIGGERED, this, &GiftInbox::colletGift);
}

void GiftInbox::load() {
    // Back to waiting on a repeated load too, so that showing the screen again in the meantime
    // does not send another request.
    _state = State::Waiting;
    getAppRequests(*this, guard(&GiftInbox::setRequests), guard(&GiftInbox::onLoadFailed));
}

void GiftInbox::setRequests(const std::vector<AppRequest>& requests) {
    _state = State::Loaded;
    _list.setItems(requests);
    showWhetherEmpty();
    spinner().finishLoading();
}

bool GiftInbox::isShown() const {
    return _screen.visible();
}

void GiftInbox::setShown(bool shown) {
    _screen.setVisible(shown);
    checkGiftsToCollect();
}

void GiftInbox::checkGiftsToCollect() {
    // A hidden screen ends the spinner as well, because the spinner is shared with the rest of the
    // program and would otherwise stay over whatever comes next.
    if (!isShown() || _state == State::Loaded) {
        spinner().finishLoading();
        return;
    }
    // Starts before `load`, so that an answer arriving inside that call would still end it.
    spinner().startLoading();
    if (_state == State::Failed) {
        load();
    }
}

void GiftInbox::onLoadFailed(const RequestFailure& failure) {
    LOG.warn("Error during apprequests: {0}", failure.error);
    _state = State::Failed;
    spinner().finishLoading();
    // A failure behind a hidden screen stays silent. The state remembers it, and the next
    // `setShown(true)` loads again.
    if (isShown()) {
        AlertDialog::getInstance().setMessage(LocalizationProvider::getLocalizedString("gifts_list_failed"));
    }
}

void GiftInbox::colletGift(const Event& event) {
    const auto* tapped = _list.itemOf<AppRequest>(event);
    if (!tapped) {
        return;
    }
    const AppRequest request = *tapped;  // its row may go
    // Nothing is attached that could be redeemed, so the request is only marked as consumed and
    // its row goes.
    if (!request.object) {
        FacebookBridge::call(fb::CONSUME_REQUEST, request.id);
        removeRow(request.id);
        return;
    }
    const std::string& type = request.object->type;
    // Matches parts of the type, and the order counts: a type with both "coin" and "shared_bonus"
    // in it would be redeemed as a gift.
    if (contains(type, "play") || contains(type, "coin")) {
        redeemGift(request.id);
    } else if (contains(type, "shared_bonus")) {
        // The row goes at once, without waiting for the answer, whereas a coin gift keeps its row
        // until it has been collected.
        redeemSharedBonus(request.object->bonusId);
        removeRow(request.id);
    }
    Analytics::trackEvent("Dorere", "Collect Gift " + type, 1);
    UserLogger::getInstance().logAction(UserAction::collectedGift(type));
}

void GiftInbox::redeemGift(const std::string& requestId) {
    const auto onFailed = [](const RequestFailure& failure) {
        spinner().finishLoading();
        AlertDialog::getInstance().setMessage("Error during collecting gift, try again later!");
        LOG.warn("A gift could not be collected: {0}", failure.error);
    };
    spinner().startLoading();
    // The handler holds its own copy of the id, because the reference passed in ends with the tap
    // and the answer comes later.
    collectGift(
        *this, requestId, [this, requestId](const CollectedGift& gift) { collectGiftComplete(requestId, gift); },
        onFailed);
}

void GiftInbox::collectGiftComplete(const std::string& requestId, const CollectedGift& gift) {
    spinner().finishLoading();
    playEffect("gift_received_snd");
    // Here the type comes from the answer and must match exactly, unlike the type of the request.
    if (gift.type == "play") {
        callIfSet(_callbacks.freespins);
    } else if (gift.type == "coin") {
        // Copies the balance, since `gift` is gone when the delay ends. The callback below runs
        // right away, a second before the coins are added.
        delay(COINS_DELAY_SECONDS, [balance = gift.balance] { balance.apply(); });
        callIfSet(_callbacks.coins);
        removeRow(requestId);
    }
}

void GiftInbox::redeemSharedBonus(std::int64_t bonusId) {
    const auto onFailed = [](const RequestFailure& failure) {
        spinner().finishLoading();
        // A refusal shows no message here. Only other failures tell the player to try again.
        if (!failure.refused) {
            AlertDialog::getInstance().setMessage("Fail during Daily Bonus collect, reload app to try again.");
        }
    };
    spinner().startLoading();
    consumeBonus(*this, bonusId, guard(&GiftInbox::onConsumeSharedBonus), onFailed);
}

void GiftInbox::onConsumeSharedBonus(const BalanceChange& balance) {
    spinner().finishLoading();
    // Applied without the delay that coin gifts have.
    balance.apply();
    callIfSet(_callbacks.coins);
}

void GiftInbox::removeRow(const std::string& requestId) {
    for (int index = 0; index < _list.itemCount(); ++index) {
        if (_list.item<AppRequest>(index).id == requestId) {
            // Leaves the loop straight after the removal, since the later rows have moved up by
            // one. An id that is not in the list removes nothing.
            _list.removeItem(index);
            break;
        }
    }
    showWhetherEmpty();
}

void GiftInbox::showWhetherEmpty() {
    _infoText.setVisible(_list.itemCount() == 0);
}

}  // namespace pellamor
