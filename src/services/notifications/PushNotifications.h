#pragma once

#include "platform/extensions/PushExtension.h"

namespace pellamor {

/// Registers the device for push notifications and labels it with tags. What arrives is only logged.
class PushNotifications final {
public:
    PushNotifications() = delete;

    static void start();

    static void setTags(const PushTags& tags);
    static void deleteTags(const std::vector<std::string>& names);
    /// Logs them when they come.
    static void retrieveCurrentUserTags();
};

}  // namespace pellamor
