#pragma once

#include "platform/extensions/AnalyticsExtension.h"
#include "platform/extensions/AttributionExtension.h"
#include "platform/extensions/sandbox/Sandbox.h"

namespace pellamor {

/// A tracker that writes its reports to the log. With `Fail` they get lost.
class SandboxAnalytics : public Sandbox<SandboxAnalytics, AnalyticsExtension> {
public:
    void createTracker(const std::string& propertyId) override;

    void event(std::string_view category, std::string_view action, std::string_view label, int value) override;
    void transaction(std::string_view id, std::string_view affiliation, double revenue) override;
    void item(const TrackedItem& item) override;
    void screenView(std::string_view name) override;

private:
    void report(const std::string& line) const;
};

/// An attribution service that writes its reports to the log, and collects nothing. With `Fail` they get lost.
class SandboxAttribution : public Sandbox<SandboxAttribution, AttributionExtension> {
public:
    void setDeveloperKey(const std::string& /*key*/) override {}
    void trackAppLaunch() override { report("launch"); }
    void setCollectImei(bool /*collect*/) override {}
    void setCollectAndroidId(bool /*collect*/) override {}
    void trackEvent(std::string_view name, std::string_view values) override;

private:
    void report(const std::string& line) const;
};

}  // namespace pellamor
