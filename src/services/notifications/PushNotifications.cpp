#include "services/notifications/PushNotifications.h"

#include "core/AppState.h"
#include "platform/log/Logger.h"
#include "services/ServiceSettings.h"
#include "services/net/Masking.h"

namespace pellamor {
namespace {

constexpr Logger LOG{"PushNotifications"};

class PushListener : public Owner {
public:
    void onToken(const Event& event) {
        LOG.info("Token was registered: {0}", masked(event.data<std::string>()));
        PushNotifications::setTags({{"appVersion", getAppVersion()}});
    }

    void onTokenFailed(const Event& event) {
        const auto& error = event.data<PushError>();
        LOG.error("Token registered failed: {0} - {1}", error.id, error.message);
    }

    void onAlertDismissed(const Event& event) { LOG.info("Dismissed alert {0}", event.data<std::string>()); }

    void onNotification(const Event& event) {
        const auto& notification = event.data<PushNotification>();
        LOG.info("{0}={1},{2},{3}", event.type(), notification.rawPayload, notification.badgeValue, notification.title);
    }

    void onTags(const Event& event) { LOG.info("Tags: {0}", describeTags(event.data<PushTags>())); }

    void onTagsFailed(const Event& event) {
        const auto& error = event.data<PushError>();
        LOG.error("Loading the tags failed: {0} - {1}", error.id, error.message);
    }
};

}  // namespace

void PushNotifications::start() {
    auto* push = supportedExtension<PushExtension>();
    if (!push || !push->areNotificationsAvailable()) {
        return;
    }
    const ServiceSettings& settings = ServiceSettings::instance();
    push->init(settings.pushAppId, settings.pushSender, true);
    auto* listener = &service<PushListener>();
    push->on(PushExtension::TOKEN_REGISTERED, listener, &PushListener::onToken);
    push->on(PushExtension::TOKEN_FAILED, listener, &PushListener::onTokenFailed);
    push->on(PushExtension::ALERT_DISMISSED, listener, &PushListener::onAlertDismissed);
    push->on(PushExtension::FOREGROUND_NOTIFICATION, listener, &PushListener::onNotification);
    push->on(PushExtension::RESUMED_FROM_NOTIFICATION, listener, &PushListener::onNotification);
    LOG.info("Push notifications were initialised");
}

void PushNotifications::setTags(const PushTags& tags) {
    auto* push = supportedExtension<PushExtension>();
    if (!push) {
        LOG.error("Push notifications are not supported");
        return;
    }
    push->setTags(tags);
    LOG.info("Tags were set: {0}", describeTags(tags));
}

void PushNotifications::deleteTags(const std::vector<std::string>& names) {
    if (auto* push = supportedExtension<PushExtension>()) {
        push->deleteTags(names);
    }
}

void PushNotifications::retrieveCurrentUserTags() {
    if (auto* push = supportedExtension<PushExtension>()) {
        auto* listener = &service<PushListener>();
        push->on(PushExtension::TAGS_LOADED, listener, &PushListener::onTags);
        push->on(PushExtension::TAGS_FAILED, listener, &PushListener::onTagsFailed);
        push->loadTags();
    }
}

}  // namespace pellamor
