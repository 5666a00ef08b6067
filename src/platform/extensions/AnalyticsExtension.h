#pragma once

#include "platform/extensions/Extension.h"

namespace pellamor {

struct TrackedItem {
    std::string transactionId;  ///< may be a receipt, so not for the log
    std::string name;
    std::string sku;
    double price = 0;
    std::string category;
    int quantity = 0;
    std::string currencyCode;
};

/// A web-analytics tracker.
class AnalyticsExtension : public Extension {
public:
    /// Before any report.
    virtual void createTracker(const std::string& propertyId) = 0;

    virtual void event(std::string_view category, std::string_view action, std::string_view label, int value) = 0;
    virtual void transaction(std::string_view id, std::string_view affiliation, double revenue) = 0;
    virtual void item(const TrackedItem& item) = 0;
    virtual void screenView(std::string_view name) = 0;
};

}  // namespace pellamor
