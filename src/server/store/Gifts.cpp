/*
 * Keeps requests between users as rows of app_requests and pays out what they carry. A row starts
 * with send, is read back through find, and ends with close, which marks it and leaves it in the
 * table. Lookups by recipient select only ids and hand them to find, so the columns are turned
 * into an AppRequest in one place. Everything runs on the caller's Transaction, whose time stamps
 * the rows.
 */
#include "server/store/Gifts.h"

#include "server/store/Bonuses.h"

namespace pellamor::server::gifts {
namespace {

// A kind needs an entry here to be sent without a message, because at() in send throws for a kind
// that has none.
const std::map<std::string_view, std::string_view> USUAL_MESSAGES = {
    {AppRequest::COIN, "Take these free coins to help you on your quest."},
    {AppRequest::FREEPLAY, "Use these Free Spins on the game of your choice."},
    {AppRequest::SHARED_BONUS, "I won a bonus, and here is your share."},
    {AppRequest::PLAIN, "Come and join me on Pellamor Dorere"},
};

}  // namespace

Id send(Transaction& tx, const AppRequest& request) {
    const std::string_view message = request.message.empty() ? USUAL_MESSAGES.at(request.kind) : request.message;
    return tx.db.insert(
        "INSERT INTO app_requests (sender, recipient, kind, message, bonus, sent_at) VALUES (?, ?, ?, ?, ?, ?)",
        {request.sender, request.recipient, request.kind, message, request.bonus, tx.now});
}

std::optional<AppRequest> find(Transaction& tx, Id id) {
    const auto row =
        tx.db.row("SELECT sender, recipient, kind, message, bonus, closed FROM app_requests WHERE id = ?", {id});
    if (!row) {
        return std::nullopt;
    }
    // The column numbers follow the order of the SELECT above, so the two must change together.
    return AppRequest{.id = id,
                      .sender = row->text(0),
                      .recipient = row->text(1),
                      .kind = row->text(2),
                      .message = row->text(3),
                      .bonus = row->integer(4),
                      .closed = row->integer(5) != 0};
}

std::optional<AppRequest> findOffer(Transaction& tx, std::string_view recipient, Id bonus) {
    const auto row = tx.db.row(
        "SELECT id FROM app_requests WHERE recipient = ? AND kind = 'shared_bonus' AND bonus = ?", {recipient, bonus});
    return row ? find(tx, row->integer(0)) : std::nullopt;
}

std::vector<AppRequest> waitingFor(Transaction& tx, std::string_view recipient) {
    std::vector<AppRequest> waiting;
    for (const Row& row :
         tx.db.rows("SELECT id FROM app_requests WHERE recipient = ? AND NOT closed ORDER BY id", {recipient})) {
        waiting.push_back(find(tx, row.integer(0)).value());
    }
    return waiting;
}

// The window slides with tx.now: a request sent exactly one DAY ago no longer counts. Shared
// bonuses are left out, while closed requests still count.
std::vector<std::string> recentRecipients(Transaction& tx, std::string_view sender) {
    std::vector<std::string> recipients;
    for (const Row& row : tx.db.rows("SELECT DISTINCT recipient FROM app_requests"
                                     " WHERE sender = ? AND kind <> 'shared_bonus' AND sent_at > ? ORDER BY recipient",
                                     {sender, tx.now - DAY})) {
        recipients.push_back(row.text(0));
    }
    return recipients;
}

void close(Transaction& tx, Id id) {
    tx.db.run("UPDATE app_requests SET closed = 1 WHERE id = ?", {id});
}

void collect(Transaction& tx, Account& account, const AppRequest& request) {
    // This reads the caller's copy, which close does not update, so the request must be freshly
    // read for a second collect to pay nothing.
    if (request.closed) {
        return;
    }
    close(tx, request.id);
    if (request.kind == AppRequest::COIN) {
        account.coins += tx.data.bonuses.giftCoins;
    } else if (request.kind == AppRequest::FREEPLAY) {
        account.freeplays += tx.data.bonuses.giftFreeplays;
    } else if (request.kind == AppRequest::SHARED_BONUS) {
        // The request holds only the bonus id, so the prize is looked up at this point. A plain
        // request matches no branch: it is closed and pays nothing.
        account.coins += bonuses::find(tx, request.bonus).value().prize;
    }
    accounts::save(tx, account);
}

}  // namespace pellamor::server::gifts
