/*
 * Holds paid packs as rows of purchases until their coins are credited. The caller turns a product
 * name into a pack with packOf, record stores that pack under its transaction id, and redeem later
 * adds the coins to the account.
 */
#include "server/store/Purchases.h"

#include "server/utils/Refusal.h"

#include <fmt/format.h>

namespace pellamor::server::purchases {

// A pack of 500 coins gives "500_pellamor_coins".
std::string productId(Coins coins) {
    return fmt::format("{}_pellamor_coins", coins);
}

const CoinPack& packOf(const GameData& data, std::string_view product) {
    for (const CoinPack& pack : data.packs) {
        if (productId(pack.coins) == product) {
            return pack;
        }
    }
    throw Refusal(Status::NotFound, "No such product.");
}

void record(Transaction& tx, Id account, std::string_view transactionId, const CoinPack& pack) {
    // Coins and price are copied into the row, so a later change to the packs does not alter what
    // is owed. On a repeated transaction id the first row stays as it was.
    tx.db.run("INSERT INTO purchases (transaction_id, account, coins, price, paid_at) VALUES (?, ?, ?, ?, ?)"
              " ON CONFLICT DO NOTHING",
              {transactionId, account, pack.coins, pack.price, tx.now});
}

std::vector<Purchase> unredeemed(Transaction& tx, Id account) {
    std::vector<Purchase> waiting;
    for (const Row& row : tx.db.rows(
             "SELECT transaction_id, coins, price FROM purchases WHERE account = ? AND NOT redeemed ORDER BY rowid",
             {account})) {
        waiting.push_back({row.text(0), row.integer(1), row.text(2)});
    }
    return waiting;
}

std::vector<Purchase> redeem(Transaction& tx, Account& account) {
    std::vector<Purchase> waiting = unredeemed(tx, account.id);
    for (const Purchase& purchase : waiting) {
        account.coins += purchase.coins;
        account.coinsBought += purchase.coins;
    }
    // This marks all the account's rows, not just those read above, so both steps must share one
    // transaction. Otherwise a purchase recorded in between would be marked without being
    // credited.
    tx.db.run("UPDATE purchases SET redeemed = 1 WHERE account = ?", {account.id});
    accounts::save(tx, account);
    return waiting;
}

}  // namespace pellamor::server::purchases
