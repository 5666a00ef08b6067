#pragma once

#include "platform/extensions/Extension.h"

#include <map>
#include <variant>

namespace pellamor {

using PushTags = std::map<std::string, std::variant<std::string, std::int64_t, bool>>;

/// As a JSON object.
std::string describeTags(const PushTags& tags);

struct PushError {
    int id = 0;
    std::string message;
};

struct PushNotification {
    std::string rawPayload;
    int badgeValue = 0;
    std::string title;
};

/// The device's registration with a hosted push service.
class PushExtension : public Extension {
public:
    static constexpr EventType TOKEN_REGISTERED = "tokenRegistered";                   ///< the token, a `std::string`
    static constexpr EventType TOKEN_FAILED = "tokenRegistrationFailed";               ///< a `PushError`
    static constexpr EventType ALERT_DISMISSED = "alertDismissed";                     ///< the alert, a `std::string`
    static constexpr EventType FOREGROUND_NOTIFICATION = "foregroundNotification";     ///< a `PushNotification`
    static constexpr EventType RESUMED_FROM_NOTIFICATION = "resumedFromNotification";  ///< a `PushNotification`
    static constexpr EventType TAGS_LOADED = "tagsLoaded";                             ///< the `PushTags`
    static constexpr EventType TAGS_FAILED = "loadTagsFailed";                         ///< a `PushError`

    /// Whether the player allows them.
    virtual bool areNotificationsAvailable() const = 0;
    virtual void init(const std::string& appId, const std::string& senderNumber, bool autoRegister) = 0;

    virtual void setTags(const PushTags& tags) = 0;
    virtual void deleteTags(const std::vector<std::string>& names) = 0;
    virtual void loadTags() = 0;
};

}  // namespace pellamor
