#pragma once

#include <string>
#include <string_view>

namespace pellamor {

struct SaleTransaction {
    std::string id = {};
    std::string affiliation = {};
    double revenue = 0;
    double tax = 0;
    double shipping = 0;
    std::string currency = "USD";
};

struct SaleItem {
    std::string transaction = {};
    std::string sku = {};
    std::string category = {};
    std::string name = {};
    int quantity = 0;
    double price = 0;
    std::string currencyCode = {};
};

/// Reports how the app is used, to the run's analytics object. This class is also the one that reports nothing.
class Analytics {
public:
    virtual ~Analytics() = default;

    static void trackEvent(std::string_view category, std::string_view action, int value);
    static void trackSegmentation(std::string_view tag);
    static void trackTransaction(const SaleTransaction& transaction);
    static void trackView(std::string_view screenName);
    static void trackItem(const SaleItem& item);
    static void finishTransaction();

private:
    virtual void onEvent(std::string_view /*category*/, std::string_view /*action*/, int /*value*/) {}
    virtual void onSegmentation(std::string_view /*tag*/) {}
    virtual void onTransaction(const SaleTransaction& /*transaction*/) {}
    virtual void onView(std::string_view /*screenName*/) {}
    virtual void onItem(const SaleItem& /*item*/) {}
    virtual void onFinishTransaction() {}
};

}  // namespace pellamor
