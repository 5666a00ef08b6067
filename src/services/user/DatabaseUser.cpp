#include "services/user/DatabaseUser.h"

#include "core/Config.h"
#include "core/bag/Bag.h"
#include "platform/log/Logger.h"
#include "services/analytics/Analytics.h"
#include "services/billing/KeptPurchases.h"
#include "services/billing/MobileBillingLogger.h"
#include "services/items/ItemList.h"
#include "services/net/JsonLoader.h"
#include "services/notifications/PushNotifications.h"
#include "services/user/AccountSync.h"
#include "services/user/Login.h"

namespace pellamor {
namespace {

constexpr Logger LOG{"DatabaseUser"};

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
    if (_login) {
        _login->cancel();
    }
    _login = make<Login>(std::move(facebookAccessToken), std::move(uuid), _facebookMergeAccount,
                         guard(&DatabaseUser::apply), _loginFailedCallback);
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
    GameProgression::initialize(answer.catalogue);
    ItemList::initialize(answer.itemCatalogue);
    updateStoredGuestId(answer, merged);
    fillRecord(answer);
    _justMerged = merged;
    AccountSync::instance().begin(*this);
    introduceToServices(answer);

    _outdated = true;
    notify();
    callIfSet(_userLoadedCallback);
    notify();
}

void DatabaseUser::fillRecord(const LoginAnswer& answer) {
    _fbLogged = answer.isSocial;
    _uid = answer.accountId;
    _userName = answer.userName;
    _coins = answer.coins;
    _excludedIds = answer.excludedIds;
    setCoinsCollected(answer.coinsCollected);
    setCoinsBought(answer.coinsBought);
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
