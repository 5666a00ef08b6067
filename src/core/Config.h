#pragma once

#include <string>
#include <string_view>

namespace pellamor {

/// Where the app finds its hosts, and how it behaves. The defaults are those of a build that is not mobile.
struct Config {
    /// From a JSON object with the keys of `data/config.json`. Throws a `JsonError`.
    static Config parse(std::string_view text);
    /// The mobile build's settings, compiled into the program.
    static Config embedded();

    /// Makes this the run's configuration. For the entry and for tests; everyone else only reads `config()`.
    static void use(Config config);

    /// Moves every address under the game server's root to another root.
    void moveToHost(std::string root);

    /// The root that this device downloads its libraries from.
    const std::string& assetsUrl() const;

    std::string shareUrl;          ///< root of the pictures of shared posts
    std::string appUrl;            ///< link of shared posts
    std::string assetsUrlAndroid;  ///< root of the libraries on a mobile platform other than iOS
    std::string assetsUrlIos;
    std::string assetsUrlWeb;
    std::string serverUrl;  ///< ends in "/"
    bool isMobile = false;
    bool isIOS = false;
    std::string version;
    int screenMinimumHeight = 711;
    int screenMaximumHeight = 900;

    /// The stores' keys. They are a deployment's own, so they come from its environment and are empty without it.
    std::string appleSharedSecret;     ///< APPLE_SHARED_SECRET
    std::string googlePlayBillingKey;  ///< GOOGLE_PLAY_INAPP_BILLING_KEY
};

const Config& config();

/// An id or key that a deployment supplies through the environment, so that none is built in.
std::string deploymentSetting(const char* name, const char* fallback = "");

}  // namespace pellamor
