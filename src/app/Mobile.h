#pragma once

#include "app/CommonMain.h"
#include "core/logging/AppLog.h"

#include <optional>

namespace pellamor {

/// The app's entry. It sets the configuration, starts the services in their order, and follows activation.
class Mobile : public CommonMain {
public:
    Mobile(const std::string& serverUrl, RootFactory makeRoot);

protected:
    void init() override;

private:
    void startUp();
    void setupLog();
    static void setupFaceboook();
    static void startBilling();
    static void startAnalytics();
    void onActivateApp();
    void onDeactivateApp();

    std::optional<AppLog> _log;
};

}  // namespace pellamor
