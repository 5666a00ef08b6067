#pragma once

#include "platform/extensions/PurchaseInfo.h"
#include "platform/storage/PersistentStore.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace pellamor {

/// What the server needs to know of a purchase.
struct RedemptionRow {
    static RedemptionRow of(const PurchaseInfo& purchase);

    bool operator==(const RedemptionRow&) const = default;

    std::string tokenId;
    std::string orderId;
    std::string signature;
    std::string productId;
    std::string originalMessage;
};

using RedemptionRows = std::vector<RedemptionRow>;

void to_json(nlohmann::json& json, const RedemptionRow& row);

/// The purchases that the store has let go of and the server has not yet ruled on. They outlive the run.
class KeptPurchases {
public:
    KeptPurchases();
    static KeptPurchases& instance();

    const RedemptionRows& rows() const { return _rows; }

    /// Adds those that were really bought and are not there yet.
    void keep(const std::vector<PurchaseInfo>& purchases);
    void forget(const RedemptionRows& rows);

private:
    void store();

    PersistentStore _file{"PURCHASES"};
    RedemptionRows _rows;
};

}  // namespace pellamor
