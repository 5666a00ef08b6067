/*
 * Passes events, screen views and sales to the device's tracker, and sends events and segmentation
 * tags to the attribution extension where there is one. Both extensions are looked up once, in the
 * constructor, and the handlers test the pointers they use, so a report with no destination is
 * dropped. The end of a transaction has no handler here and falls to the empty one of the base
 * class.
 */
#include "services/analytics/MobileAnalytics.h"

#include "core/utils/Json.h"
#include "platform/extensions/AnalyticsExtension.h"
#include "platform/extensions/AttributionExtension.h"
#include "platform/log/Logger.h"
#include "services/ServiceSettings.h"
#include "services/net/System.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

constexpr Logger LOG{"MobileAnalytics"};

}  // namespace

MobileAnalytics::MobileAnalytics() : _tracker(supportedExtension<AnalyticsExtension>()) {
    // Leaving here keeps the attribution pointer null as well, so attribution never runs without a
    // tracker, even on Android.
    if (!_tracker) {
        return;
    }
    const ServiceSettings& settings = ServiceSettings::instance();
    _tracker->createTracker(settings.trackerId);
    _attribution = getSystem() == "android" ? supportedExtension<AttributionExtension>() : nullptr;
    if (_attribution) {
        _attribution->setDeveloperKey(settings.attributionKey);
        _attribution->trackAppLaunch();
        _attribution->setCollectImei(true);
        _attribution->setCollectAndroidId(true);
    }
}

void MobileAnalytics::initialize() {
    // Provided under the base type, because that is the type the static calls of Analytics look
    // up.
    Runtime::current().provide<Analytics>(std::make_shared<MobileAnalytics>());
}

bool MobileAnalytics::isSupported() {
    return supportedExtension<AnalyticsExtension>() != nullptr;
}

bool MobileAnalytics::checkTracker() const {
    if (!_tracker) {
        LOG.info("Google Analytics is not supported in this platform");
    }
    return _tracker != nullptr;
}

void MobileAnalytics::onEvent(std::string_view category, std::string_view action, int value) {
    if (!checkTracker()) {
        return;
    }
    LOG.info("Tracking event information: {0}, {1}, {2}", category, action, value);
    _tracker->event(category, action, "", value);
    if (_attribution) {
        // The action serves as the event's name and is repeated in the JSON: "shop", "buy", 3 is
        // sent as "buy" with category "shop", action "buy" and value 3.
        _attribution->trackEvent(action, json::write({{"category", category}, {"action", action}, {"value", value}}));
    }
}

void MobileAnalytics::onSegmentation(std::string_view tag) {
    // Segmentation goes to attribution alone. The event's name is fixed and the tag travels
    // inside: "customer" becomes a "conversion" event whose JSON holds "customer" under "event".
    if (_attribution) {
        _attribution->trackEvent("conversion", json::write({{"category", "conversion"}, {"event", tag}}));
    }
}

void MobileAnalytics::onTransaction(const SaleTransaction& transaction) {
    if (checkTracker()) {
        LOG.info("Tracking transaction information: {0}, {1}, {2}, {3}, {4}, {5}", transaction.id,
                 transaction.affiliation, transaction.revenue, transaction.tax, transaction.shipping,
                 transaction.currency);
        // The tracker gets the id, affiliation and revenue; tax, shipping and currency appear only
        // in the log line.
        _tracker->transaction(transaction.id, transaction.affiliation, transaction.revenue);
    }
}

void MobileAnalytics::onView(std::string_view screenName) {
    if (checkTracker()) {
        LOG.info("Tracking screen view information: {0}", screenName);
        _tracker->screenView(screenName);
    }
}

void MobileAnalytics::onItem(const SaleItem& item) {
    // Tests the pointer itself instead of calling checkTracker(), so a missing tracker is not
    // logged again for each item. In the list below the name comes before the sku, unlike in
    // SaleItem.
    if (_tracker) {
        _tracker->item(
            {item.transaction, item.name, item.sku, item.price, item.category, item.quantity, item.currencyCode});
    }
}

}  // namespace pellamor
