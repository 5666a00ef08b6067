/*
 * Brings the app up in stages. The constructor settles the configuration, which the posted init()
 * then reads to choose between starting at once and waiting. startUp() brings up the log,
 * Facebook, the stage, billing, analytics and notifications in that order. From then on,
 * activation events switch the sound, the activation flag and the runtime together.
 */
#include "app/Mobile.h"

#include "core/AppState.h"
#include "core/Config.h"
#include "platform/Runtime.h"
#include "platform/audio/Audio.h"
#include "platform/shell/Application.h"
#include "platform/shell/Window.h"
#include "services/Sandboxes.h"
#include "services/analytics/MobileAnalytics.h"
#include "services/billing/AndroidBilling.h"
#include "services/billing/IosBilling.h"
#include "services/facebook/FBJSDumb.h"
#include "services/facebook/FacebookBridge.h"
#include "services/facebook/FacebookMobile.h"
#include "services/notifications/PushNotifications.h"

namespace pellamor {
namespace {

constexpr Logger LOG{"Mobile"};
/// How long a mobile device other than an iOS one waits before it starts.
constexpr double HANDICAP_SECONDS = 5;

}  // namespace

Mobile::Mobile(const std::string& serverUrl, RootFactory makeRoot) : CommonMain(std::move(makeRoot)) {
    Config settings = Config::embedded();
    // The embedded settings are changed in a local copy and published by Config::use only when
    // complete. isIOS comes from the device's version text, while isMobile is turned off by the
    // web profile, so the two are set independently.
    settings.moveToHost(serverUrl);
    settings.isIOS = isIOS();
    if (Application::instance().profile() == Profile::Web) {
        settings.isMobile = false;
    }
    Config::use(std::move(settings));
    installSandboxes();
    Window::instance().setKeepAwake(true);
}

void Mobile::init() {
    if (config().isMobile && !isIOS()) {
        delay(HANDICAP_SECONDS, &Mobile::startUp);
    } else {
        startUp();
    }
}

void Mobile::startUp() {
    // Has to come first: it fills the optional that the next line dereferences.
    setupLog();
    _log->logApplicationEvents();
    setupFaceboook();
    // The height lies between the two configured limits and depends on the screen's shape; start()
    // uses it on a mobile player only.
    start(bestFitHeight(screen(), config().screenMinimumHeight, config().screenMaximumHeight));
    startBilling();
    startAnalytics();
    PushNotifications::start();

    // Subscribed at the end, so an activation change during the start-up delay does not reach
    // these handlers.
    Application::instance().on(Application::ACTIVATE, this, &Mobile::onActivateApp);
    Application::instance().on(Application::DEACTIVATE, this, &Mobile::onDeactivateApp);
}

void Mobile::setupLog() {
    _log.emplace();
    LOG.info("VERSION: {0}", getAppVersion());
}

void Mobile::setupFaceboook() {
    if (supportedExtension<FacebookExtension>()) {
        const auto provider = make<FacebookMobile>();
        FacebookBridge::setProvider(provider);
        provider->init();
    } else {
        FacebookBridge::setProvider(make<FBJSDumb>());
    }
}

void Mobile::startBilling() {
    // isMobile is tested before isIOS, so the web profile gets the plain Billing whatever the
    // device's version text says.
    if (!config().isMobile) {
        Billing::create<Billing>();
    } else if (config().isIOS) {
        Billing::create<IosBilling>(config().appleSharedSecret);
    } else {
        Billing::create<AndroidBilling>(config().googlePlayBillingKey);
    }
}

void Mobile::startAnalytics() {
    MobileAnalytics::initialize();
    if (!MobileAnalytics::isSupported()) {
        LOG.error("Analytics is not supported.");
    }
}

// Reverses onDeactivateApp: a change to one of its three steps needs its counterpart in the other
// method.
void Mobile::onActivateApp() {
    Audio::instance().setVolume(1);
    setAppActivated(true);
    Runtime::current().start();
}

void Mobile::onDeactivateApp() {
    Audio::instance().setVolume(0);
    setAppActivated(false);
    Runtime::current().stop();
}

}  // namespace pellamor
