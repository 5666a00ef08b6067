/*
 * Holds redemption rows in memory and mirrors them to persistent storage as one JSON text. The
 * constructor loads what an earlier run left, keep() adds rows and forget() removes them. Every
 * change rewrites the whole list at once, so memory and storage do not drift apart between calls.
 */
#include "services/billing/KeptPurchases.h"

#include "core/utils/Json.h"
#include "platform/Runtime.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace pellamor {
namespace {

constexpr const char* ROWS_KEY = "rows";

// The keys must match those in to_json() below. A key renamed on one side only would load as an
// empty string, and the row would no longer equal the one that was kept.
RedemptionRow readRow(const Json& row) {
    return {json::get(row, "tokenId", ""), json::get(row, "orderId", ""), json::get(row, "signature", ""),
            json::get(row, "productId", ""), json::get(row, "originalMessage", "")};
}

}  // namespace

RedemptionRow RedemptionRow::of(const PurchaseInfo& purchase) {
    // Two fields change their names here: the transaction id becomes tokenId and the receipt
    // becomes orderId.
    return {purchase.transactionId, purchase.transactionReceipt, purchase.signature, purchase.productId,
            purchase.originalMessage};
}

void to_json(Json& json, const RedemptionRow& row) {
    json = {{"tokenId", row.tokenId},
            {"orderId", row.orderId},
            {"signature", row.signature},
            {"productId", row.productId},
            {"originalMessage", row.originalMessage}};
}

KeptPurchases::KeptPurchases() {
    const Json stored = json::parseOrNull(_file.get(ROWS_KEY).value_or(""));
    std::ranges::transform(json::elements(stored), std::back_inserter(_rows), readRow);
}

KeptPurchases& KeptPurchases::instance() {
    return service<KeptPurchases>();
}

void KeptPurchases::keep(const std::vector<PurchaseInfo>& purchases) {
    for (const PurchaseInfo& purchase : purchases) {
        RedemptionRow row = RedemptionRow::of(purchase);
        const bool isBought = purchase.transactionState == PurchaseInfo::STATE_PURCHASED && !row.tokenId.empty();
        // Rows are compared on all five fields. Given the same purchase twice, the first adds a
        // row and the second counts one match and is skipped; the same token with another
        // signature is a new row.
        if (isBought && std::ranges::count(_rows, row) == 0) {
            _rows.push_back(std::move(row));
            store();
        }
    }
}

void KeptPurchases::forget(const RedemptionRows& rows) {
    // Rows that are not in the list are ignored, and nothing is written unless at least one was
    // removed.
    if (std::erase_if(_rows, [&](const RedemptionRow& row) { return std::ranges::count(rows, row) > 0; }) > 0) {
        store();
    }
}

void KeptPurchases::store() {
    _file.set(ROWS_KEY, json::write(_rows));
    // Flushed with each change, since these rows have to survive the app being closed right
    // afterwards.
    _file.flush();
}

}  // namespace pellamor
