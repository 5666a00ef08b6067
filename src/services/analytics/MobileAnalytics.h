#pragma once

#include "services/analytics/Analytics.h"

namespace pellamor {

class AnalyticsExtension;
class AttributionExtension;

/// Reports to the device's tracker and, on Android, to the attribution service.
class MobileAnalytics final : public Analytics {
public:
    MobileAnalytics();

    /// Makes one the run's analytics object.
    static void initialize();
    static bool isSupported();

private:
    void onEvent(std::string_view category, std::string_view action, int value) override;
    void onSegmentation(std::string_view tag) override;
    void onTransaction(const SaleTransaction& transaction) override;
    void onView(std::string_view screenName) override;
    void onItem(const SaleItem& item) override;

    /// Logs when there is none.
    bool checkTracker() const;

    // Either may be missing. They live as long as the run.
    AnalyticsExtension* _tracker = nullptr;
    AttributionExtension* _attribution = nullptr;
};

}  // namespace pellamor
