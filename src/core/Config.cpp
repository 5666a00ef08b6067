/*
 * Builds the run's settings and hands them out. embedded() parses the compiled-in JSON and adds
 * the store keys from the environment; use() puts the result into the service that config() reads.
 * Mobile's constructor moves the addresses to the chosen server between those two steps.
 */
#include "core/Config.h"

#include "core/utils/Json.h"
#include "platform/Runtime.h"
#include "platform/shell/Application.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace pellamor {

namespace embedded {
std::string_view configuration();
}

std::string deploymentSetting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as a value and does not give the fallback.
    return value ? value : fallback;
}

Config Config::parse(std::string_view text) {
    const Json source = json::parse(text);
    Config parsed;
    parsed.shareUrl = json::get(source, "shareUrl", "");
    parsed.appUrl = json::get(source, "appUrl", "");
    parsed.assetsUrlAndroid = json::get(source, "assets_url_android", "");
    parsed.assetsUrlIos = json::get(source, "assets_url_ios", "");
    parsed.assetsUrlWeb = json::get(source, "assets_url_web", "");
    parsed.serverUrl = json::get(source, "serverUrl", "");
    parsed.isMobile = json::get(source, "isMobile", false);
    parsed.version = json::get(source, "version", "");
    // Unlike the keys above, which have a fallback, the two heights must be present.
    parsed.screenMinimumHeight = json::required<int>(source, "screenMinimumHeight");
    parsed.screenMaximumHeight = json::required<int>(source, "screenMaximumHeight");
    return parsed;
}

Config Config::embedded() {
    Config shipped = parse(embedded::configuration());
    shipped.appleSharedSecret = deploymentSetting("APPLE_SHARED_SECRET");
    shipped.googlePlayBillingKey = deploymentSetting("GOOGLE_PLAY_INAPP_BILLING_KEY");
    return shipped;
}

void Config::use(Config config) {
    service<Config>() = std::move(config);
}

void Config::moveToHost(std::string root) {
    if (!root.ends_with('/')) {
        root += '/';
    }
    for (std::string* address : {&shareUrl, &appUrl, &assetsUrlAndroid, &assetsUrlIos, &assetsUrlWeb}) {
        // Swaps only the leading root: with serverUrl "old/" and root "new/", "old/img" becomes
        // "new/img", while an address that begins otherwise stays as it is.
        if (address->starts_with(serverUrl)) {
            address->replace(0, serverUrl.size(), root);
        }
    }
    // Comes last because the loop still matches against the old root.
    serverUrl = std::move(root);
}

const std::string& Config::assetsUrl() const {
    const Profile profile = Application::instance().profile();
    // Every profile other than iOS and web takes the Android address.
    return profile == Profile::Ios ? assetsUrlIos : profile == Profile::Web ? assetsUrlWeb : assetsUrlAndroid;
}

const Config& config() {
    return service<Config>();
}

}  // namespace pellamor
