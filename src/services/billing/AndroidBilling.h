/*
 * Supplies what the shared mobile store leaves open for Google Play: the platform's name, the
 * suffix of product ids and the set-up call.
 */
#pragma once

#include "services/billing/MobileBilling.h"

namespace pellamor {

/// The store on Google Play.
class AndroidBilling final : public MobileBilling {
public:
    explicit AndroidBilling(std::string storeKey) : _storeKey(std::move(storeKey)) {}

    std::string_view platform() const override { return "android"; }

private:
    std::string_view idSuffix() const override { return STORE_ID_SUFFIX; }

    void setServiceType(StoreExtension& store) override {
        // The billing service is selected first, so that the set-up on the next line runs with it.
        store.useGooglePlayBilling();
        store.setup(_storeKey);
    }

    std::string _storeKey;
};

}  // namespace pellamor
