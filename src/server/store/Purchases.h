#pragma once

#include "server/store/Accounts.h"

namespace pellamor::server {

struct Purchase {
    std::string transactionId;
    Coins coins = 0;
    std::string price;
};

namespace purchases {

/// The stores' name for a pack of so many coins.
std::string productId(Coins coins);

/// Refuses a product that is not for sale.
const CoinPack& packOf(const GameData& data, std::string_view product);

/// Notes that a pack has been paid for. A transaction that is already known changes nothing.
void record(Transaction& tx, Id account, std::string_view transactionId, const CoinPack& pack);

std::vector<Purchase> unredeemed(Transaction& tx, Id account);

/// Credits every purchase that has not been credited, and gives those.
std::vector<Purchase> redeem(Transaction& tx, Account& account);

}  // namespace purchases
}  // namespace pellamor::server
