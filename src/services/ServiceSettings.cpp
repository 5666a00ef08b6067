/*
 * Fills the settings in the constructor from the deployment's values, with built-in fallbacks for
 * all but the attribution key. The gift ids take one more step: their text is parsed as JSON and
 * turned into table rows.
 */
#include "services/ServiceSettings.h"

#include "core/Config.h"
#include "core/utils/Json.h"
#include "platform/Runtime.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

constexpr const char* SANDBOX_GIFT_IDS = R"([
    {"appId": "1000000000000001", "freespin": "800000000000002", "coin": "800000000000001"},
    {"appId": "1000000000000002", "freespin": "900000000000002", "coin": "900000000000001"},
    {"appId": "1000000000000003", "freespin": "900000000000002", "coin": "900000000000001"}
])";

// A key missing from a row leaves an empty string in that column; the row itself is still added.
GiftIDs readGiftIds(const Json& rows) {
    GiftIDs table;
    for (const Json& row : json::elements(rows)) {
        table.push_back({json::get(row, "appId", ""), json::get(row, "freespin", ""), json::get(row, "coin", "")});
    }
    return table;
}

}  // namespace

// The fallback for the gift ids is chosen before parsing, so a list that is set but malformed is
// not replaced by the sandbox rows.
ServiceSettings::ServiceSettings()
    : facebookAppId(deploymentSetting("FACEBOOK_APP_ID", "1000000000000003")),
      giftIds(readGiftIds(json::parseOrNull(deploymentSetting("FACEBOOK_GIFT_IDS", SANDBOX_GIFT_IDS)))),
      pushAppId(deploymentSetting("PUSH_APP_ID", "00000000-0000-0000-0000-000000000000")),
      pushSender(deploymentSetting("PUSH_SENDER_NUMBER", "000000000000")),
      trackerId(deploymentSetting("ANALYTICS_TRACKER_ID", "UA-00000000-0")),
      attributionKey(deploymentSetting("ATTRIBUTION_DEVELOPER_KEY")) {}

ServiceSettings& ServiceSettings::instance() {
    return service<ServiceSettings>();
}

}  // namespace pellamor
