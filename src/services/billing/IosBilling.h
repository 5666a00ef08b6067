#pragma once

#include "services/billing/MobileBilling.h"

namespace pellamor {

/// The store on the App Store.
class IosBilling final : public MobileBilling {
public:
    explicit IosBilling(std::string storeKey) : _storeKey(std::move(storeKey)) {}

    std::string_view platform() const override { return "ios"; }

private:
    std::string_view idSuffix() const override { return STORE_ID_SUFFIX; }
    void setServiceType(StoreExtension& store) override { store.setup(std::nullopt); }

    std::string _storeKey;  // the App Store's set-up has no use for it
};

}  // namespace pellamor
