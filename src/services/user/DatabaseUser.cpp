/*
 * Fills the player's record from a login and hands it to the services that need it. `load` queues
 * a `Login` in `AccountSync`, and its answer comes back through `apply`, which sets up the
 * catalogues, fills the record, makes it the one being synced and then tells the observers. When
 * the server gives a guest a different id from the one sent, `apply` also tries to bring the old
 * account back from the copy on the device. `save` works once `AccountSync` has this record as its
 * user.
 */
#include "services/user/DatabaseUser.h"

#include "core/Config.h"
#include "core/Notices.h"
#include "core/bag/Bag.h"
#include "core/l10n/LocalizationProvider.h"
#include "core/utils/Utils.h"
#include "platform/log/Logger.h"
#include "services/analytics/Analytics.h"
#include "services/billing/KeptPurchases.h"
#include "services/billing/MobileBillingLogger.h"
#include "services/items/ItemList.h"
#include "services/net/JsonLoader.h"
#include "services/notifications/PushNotifications.h"
#include "services/user/AccountCopy.h"
#include "services/user/AccountSync.h"
#include "services/user/Login.h"

namespace pellamor {
namespace {

constexpr Logger LOG{"DatabaseUser"};

// A Facebook login without a merge matches neither case, so the guest id stays on the device. An
// answer without a uuid leaves it alone too.
void updateStoredGuestId(const LoginAnswer& answer, bool merged) {
    if (merged) {
        LOG.debug("Merge worked. Clearing uuid.");
        setBag(GUEST_ID_KEY, std::nullopt, true);
    } else if (config().isMobile && !answer.isSocial && !answer.uuid.empty()) {
        setBag(GUEST_ID_KEY, answer.uuid, true);
    }
}

void introduceToServices(const LoginAnswer& answer) {
    JsonLoader::setSessionId(answer.sessionId);
    MobileBillingLogger::setIduser(answer.accountId);
    PushNotifications::setTags(
        {{"userAlias", answer.userName}, {"uid", std::int64_t{answer.accountId}}, {"fblogged", answer.isSocial}});
    if (answer.isSocial) {
        Analytics::trackSegmentation("social-user");
    }
}

}  // namespace

void DatabaseUser::load(std::string facebookAccessToken, std::string uuid) {
    _facebookAccessToken = facebookAccessToken;
    _guestId = uuid;
    if (_login) {
        _login->cancel();
    }
    // The members above were copied first because both strings are moved away here, and `apply`
    // compares `_guestId` with the answer later.
    _login = make<Login>(std::move(facebookAccessToken), std::move(uuid), _facebookMergeAccount,
                         guard(&DatabaseUser::apply), _loginFailedCallback);
    // The job holds its own reference to this login, so a later `load` cannot swap another into
    // it. If it was cancelled while queued, `start` just reports the end and the queue moves on.
    AccountSync::instance().enqueue(
        [login = _login](bool /*isSaved*/, Callback done) { login->start(std::move(done)); });
}

void DatabaseUser::save() {
    if (AccountSync& sync = AccountSync::instance(); sync.user() == this) {
        sync.save();
    }
}

void DatabaseUser::onDispose() {
    if (_login) {
        _login->cancel();
    }
    Owner::onDispose();
}

void DatabaseUser::apply(const LoginAnswer& answer, bool merged) {
    // Both catalogues come before `fillRecord`, which looks the owned items up in `ItemList`.
    GameProgression::initialize(answer.catalogue);
    ItemList::initialize(answer.itemCatalogue);
    // A guest id that the server no longer knows gets a new guest.
    const bool isNewGuest = !merged && _facebookAccessToken.empty() && !answer.isSocial && answer.uuid != _guestId;
    const std::optional<AccountCopy> lost = isNewGuest ? AccountCopy::of(_guestId) : std::nullopt;
    updateStoredGuestId(answer, merged);
    fillRecord(answer);
    _justMerged = merged;
    // This has to precede `takeBackLostAccount`, whose `save` does nothing unless `AccountSync`
    // has this record as its user.
    AccountSync::instance().begin(*this);
    introduceToServices(answer);
    // A first start also counts as a new guest: nothing was sent and the answer brings an id. It
    // goes on to the copy below unless the id is known to be lost.
    if (isNewGuest && (!_guestId.empty() || isGuestIdLost())) {
        takeBackLostAccount(lost);
    } else if (config().isMobile && !answer.isSocial) {
        AccountCopy::keep(*this, answer.uuid, answer.coins, answer.freeplays);
    }

    _outdated = true;
    notify();
    callIfSet(_userLoadedCallback);
    // This passes on what the callback has changed in the record, if anything.
    notify();
}

void DatabaseUser::takeBackLostAccount(const std::optional<AccountCopy>& copy) {
    if (!copy) {
        // Without the guest id the account may well be there, but nothing shows which one is the player's.
        if (_guestId.empty()) {
            LOG.warn("The guest id was lost with the settings, so a new guest begins");
        } else {
            LOG.warn("The server did not know the guest, and the device has no copy of the account");
        }
        tellPlayer(LocalizationProvider::getLocalizedString(_guestId.empty() ? "guest_id_lost" : "account_lost"));
        return;
    }
    LOG.warn("The server did not know the guest of account {0}; account {1} gets its copy back: {2} coins, level {3}",
             copy->account, uid(), copy->coins, copy->level);
    // Saved as the player's own balance, so the server takes it as it takes any other.
    copy->restoreInto(*this);
    save();
    tellPlayer(LocalizationProvider::getDynamicLocalizedString(
        "account_restored", {formatCoins(copy->coins), std::to_string(copy->level)}));
}

void DatabaseUser::fillRecord(const LoginAnswer& answer) {
    _fbLogged = answer.isSocial;
    _uid = answer.accountId;
    _userName = answer.userName;
    _coins = answer.coins;
    _excludedIds = answer.excludedIds;
    setCoinsCollected(answer.coinsCollected);
    setCoinsBought(answer.coinsBought);
    // Purchases still kept on the device count as unpaid even when the server knows of none.
    setHasUnpaidProducts(answer.hasUnpaidProducts || !KeptPurchases::instance().rows().empty());
    setDailyBonus(answer.dailyBonus);
    setHourlyBonus(answer.hourlyBonus);
    setHasGifts(answer.hasGifts);
    setPendingFreeplays(answer.freeplays);
    setWatchedTutorial(answer.watchedTutorial);
    setProgression(GameProgression::processRawData(answer.progression));

    std::deque<ItemUser> owned;
    for (const ItemQuantity& row : answer.ownedItems) {
        owned.push_back({row.itemId, ItemList::getItem(row.itemId), row.quantity});
    }
    setItems(std::move(owned));
}

}  // namespace pellamor
