#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace pellamor {

/// The store's record of one purchase. Its receipt and signature are not for the log.
struct PurchaseInfo {
    static constexpr std::string_view STATE_PURCHASED = "transaction:purchased";
    static constexpr std::string_view STATE_PURCHASING = "transaction:purchasing";
    static constexpr std::string_view STATE_CANCELLED = "transaction:cancelled";
    static constexpr std::string_view STATE_FAILED = "transaction:failed";

    std::string developerPayload = {};
    std::string error = {};
    std::string errorCode = {};
    std::string originalMessage = {};
    std::any originalPurchase = {};  ///< the store's own object
    std::string productId = {};
    int quantity = 1;
    std::string signature = {};
    std::chrono::system_clock::time_point transactionDate = {};
    std::string transactionId = {};
    std::string transactionReceipt = {};
    std::string transactionState = {};
    std::int64_t transactionTimestamp = 0;
};

}  // namespace pellamor
