/*
 * Loads, creates, finds and merges accounts, with their sessions and items, inside the transaction
 * that the caller passes in. The lookups find an account's id first and then load its whole row;
 * guest ids and sessions are stored as hashes, so those lookups hash what they are given. An
 * Account is a copy of its row, and changes to its fields reach the database only through save.
 */
#include "server/store/Accounts.h"

#include "server/store/Bonuses.h"
#include "server/utils/Fields.h"
#include "server/utils/Secrets.h"

#include <fmt/format.h>

#include <tuple>

namespace pellamor::server::accounts {
namespace {

/// Enough for a few devices, and for the several logins that one merge prompt makes.
constexpr int SESSIONS_KEPT = 16;

// Expects the account's id in the first column. Only a missing row gives nothing; an id that has
// no account makes load throw.
std::optional<Account> loadFound(Transaction& tx, const std::optional<Row>& row) {
    return row ? std::optional(load(tx, row->integer(0))) : std::nullopt;
}

}  // namespace

Account load(Transaction& tx, Id id) {
    const auto row = tx.db.row("SELECT name, social_id, coins, coins_collected, coins_bought, watched_tutorial, level,"
                               " xp, points, freeplays FROM accounts WHERE id = ?",
                               {id});
    if (!row) {
        throw std::runtime_error(fmt::format("There is no account {}.", id));
    }
    return {.id = id,
            .name = row->text(0),
            .socialId = row->text(1),
            .coins = row->integer(2),
            .coinsCollected = row->integer(3),
            .coinsBought = row->integer(4),
            .watchedTutorial = row->integer(5),
            .level = row->integer(6),
            .xp = row->integer(7),
            .points = row->integer(8),
            .freeplays = row->integer(9)};
}

void save(Transaction& tx, Account& account) {
    // Cut down before the write, so that the caller's record and the row agree. Level, xp and
    // points have no such limit here.
    for (auto* amount : {&account.coins, &account.coinsCollected, &account.coinsBought, &account.freeplays}) {
        *amount = std::min(*amount, MAX_AMOUNT);
    }
    // The social id is not among the columns written, so changing it in the record has no effect
    // on the row.
    tx.db.run("UPDATE accounts SET name = ?, coins = ?, coins_collected = ?, coins_bought = ?, watched_tutorial = ?,"
              " level = ?, xp = ?, points = ?, freeplays = ? WHERE id = ?",
              {account.name, account.coins, account.coinsCollected, account.coinsBought, account.watchedTutorial,
               account.level, account.xp, account.points, account.freeplays, account.id});
}

Account createGuest(Transaction& tx, std::string_view guestId) {
    // The default name contains the id, which is known only after the insert. The row therefore
    // starts with an empty name, and the update turns it into 'Guest 42' for id 42.
    const Id id = tx.db.insert("INSERT INTO accounts (name, coins) VALUES ('', ?)", {tx.data.startingCoins});
    tx.db.run("UPDATE accounts SET name = 'Guest ' || id WHERE id = ?", {id});
    tx.db.run("INSERT INTO guests (hash, account) VALUES (?, ?)", {hashSecret(guestId), id});
    // Read back rather than built here, so that the record has the new name and whatever the
    // schema filled in.
    return load(tx, id);
}

// The person brings a level but no xp, so xp is set to the requiredXp of that level.
Account createSocial(Transaction& tx, const Person& person) {
    return load(tx, tx.db.insert("INSERT INTO accounts (name, social_id, coins, coins_collected, level, xp)"
                                 " VALUES (?, ?, ?, ?, ?, ?)",
                                 {person.name, person.id, tx.data.startingCoins, person.coinsCollected, person.level,
                                  tx.data.level(person.level).requiredXp}));
}

std::optional<Account> findByGuestId(Transaction& tx, std::string_view guestId) {
    return loadFound(tx, tx.db.row("SELECT account FROM guests WHERE hash = ?", {hashSecret(guestId)}));
}

std::optional<Account> findBySocialId(Transaction& tx, std::string_view socialId) {
    return loadFound(tx, tx.db.row("SELECT id FROM accounts WHERE social_id = ?", {socialId}));
}

std::optional<Account> findBySession(Transaction& tx, std::string_view session) {
    return loadFound(tx, tx.db.row("SELECT account FROM sessions WHERE hash = ?", {hashSecret(session)}));
}

std::optional<Account> relinkGuest(Transaction& tx, Id account, std::string_view guestId) {
    // Both conditions are needed: an account with a social id is not handed to a guest id, and a
    // guest account that some guest id still opens is not given a second one.
    if (!tx.db.exists("SELECT 1 FROM accounts WHERE id = ? AND social_id IS NULL"
                      " AND NOT EXISTS (SELECT 1 FROM guests WHERE guests.account = accounts.id)",
                      {account})) {
        return std::nullopt;
    }
    tx.db.run("INSERT INTO guests (hash, account) VALUES (?, ?)", {hashSecret(guestId), account});
    return load(tx, account);
}

std::string openSession(Transaction& tx, Id account) {
    // The caller gets the secret itself, while the table gets only its hash, so the session cannot
    // be read back from there later.
    std::string session = tx.newSecret();
    tx.db.run("INSERT INTO sessions (hash, account) VALUES (?, ?)", {hashSecret(session), account});
    // Runs after the insert, so the new session is among the 16 that stay, and a 17th pushes out
    // the one with the lowest id. SQLite takes OFFSET only after a LIMIT, and -1 means no limit.
    tx.db.run("DELETE FROM sessions WHERE id IN"
              " (SELECT id FROM sessions WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
              {account, SESSIONS_KEPT});
    return session;
}

Inventory inventory(Transaction& tx, Id account) {
    Inventory owned;
    for (const Row& row : tx.db.rows("SELECT item, quantity FROM items WHERE account = ?", {account})) {
        owned.emplace(row.integer(0), row.integer(1));
    }
    return owned;
}

int addItems(Transaction& tx, Id account, int item, std::int64_t quantity) {
    // Adds to the quantity or creates the row in one statement: 3 owned and 2 more give 5.
    // RETURNING yields a row either way, so the value below is there.
    const auto row = tx.db.row("INSERT INTO items (account, item, quantity) VALUES (?1, ?2, ?3)"
                               " ON CONFLICT DO UPDATE SET quantity = min(quantity + ?3, ?4) RETURNING quantity",
                               {account, item, quantity, MAX_AMOUNT});
    return static_cast<int>(row.value().integer(0));
}

void merge(Transaction& tx, const Account& guest, Account& into) {
    into.coins += guest.coins;
    into.coinsCollected += guest.coinsCollected;
    into.coinsBought += guest.coinsBought;
    into.freeplays += guest.freeplays;
    into.watchedTutorial |= guest.watchedTutorial;

    // The tuple refers to the fields of the account that stays, so assigning to it changes them.
    // Level is compared first, then xp, then points, and the better progression is taken whole:
    // level 5 with 10 xp beats level 4 with 900, and nothing is added up.
    auto progression = std::tie(into.level, into.xp, into.points);
    if (const auto guests = std::tie(guest.level, guest.xp, guest.points); guests > progression) {
        progression = guests;
    }
    save(tx, into);

    for (const auto& [item, quantity] : inventory(tx, guest.id)) {
        addItems(tx, into.id, item, quantity);
    }
    bonuses::merge(tx, guest.id, into.id);
    // From here on, findByGuestId leads the guest's device to the account that stays.
    tx.db.run("UPDATE guests SET account = ? WHERE account = ?", {into.id, guest.id});
    tx.db.run("UPDATE purchases SET account = ? WHERE account = ?", {into.id, guest.id});
    tx.db.run("UPDATE rounds SET account = ? WHERE account = ?", {into.id, guest.id});
    tx.db.run("UPDATE events SET account = ? WHERE account = ?", {into.id, guest.id});
    // Comes last, once the rows above no longer name the guest.
    tx.db.run("DELETE FROM accounts WHERE id = ?", {guest.id});
}

}  // namespace pellamor::server::accounts
