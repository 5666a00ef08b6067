/*
 * Puts accounts into the server's store for a test and reads back what became of them.
 * Construction places a Wiretap in front of the handlers, which logs requests, injects faults and
 * calls back here after handled ones so that item purchases can be added up. Preparing an account
 * and reporting on one each run in a single store transaction, so a setup that throws leaves
 * nothing behind. The report weighs what the database shows as paid in against the spending noted
 * by the callback, which is held in memory only.
 */
#include "server/testing/ServerProbe.h"

#include "server/ServerComponents.h"
#include "server/store/Bonuses.h"
#include "server/store/Sandbox.h"
#include "server/testing/Wiretap.h"
#include "server/utils/Fields.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace pellamor::server {
namespace {

constexpr int PERCENT = 100;

// setUpGifts looks kinds up with at(), which throws for a missing key, so a new GiftKind needs an
// entry here.
const std::map<GiftKind, std::string_view> REQUEST_KINDS = {
    {GiftKind::Coins, AppRequest::COIN},
    {GiftKind::FreePlays, AppRequest::FREEPLAY},
    {GiftKind::SharedBonus, AppRequest::SHARED_BONUS},
    {GiftKind::Plain, AppRequest::PLAIN},
};

/// The sample player has only one account, so what an earlier run left in it has to go.
Account resetPlayer(Transaction& tx) {
    const Account account = sandbox::connect(tx, tx.data.sandbox.player);
    // Matches the player on either side, so requests sent go as well as those received.
    tx.db.run("DELETE FROM app_requests WHERE ?1 IN (sender, recipient)", {account.socialId});
    tx.db.run("DELETE FROM bonuses WHERE account = ?", {account.id});
    tx.db.run("DELETE FROM items WHERE account = ?", {account.id});
    // Only these three fields are carried over. The others fall back to their defaults until
    // setUpProgress fills in its own and saves.
    return {.id = account.id, .name = account.name, .socialId = account.socialId};
}

void setUpProgress(Transaction& tx, Account& account, const AccountSetup& setup) {
    // This throws inside prepareAccount's transaction, so a guest created just before is undone
    // too.
    if (setup.level < 1 || setup.level > std::ssize(tx.data.levels)) {
        throw std::invalid_argument("There is no level " + std::to_string(setup.level) + ".");
    }
    const std::int64_t start = tx.data.level(setup.level).requiredXp;
    const std::int64_t span = tx.data.level(setup.level + 1).requiredXp - start;
    account.level = setup.level;
    // The multiplication comes first because these are integers: with a start of 1000, a span of
    // 500 and 99 percent, 500 * 99 / 100 is 495 and the account gets 1495 XP. Dividing first would
    // make 99 / 100 zero.
    account.xp = start + span * setup.percentOfLevel / PERCENT;
    account.coins = setup.coins.value_or(tx.data.startingCoins);
    account.watchedTutorial = setup.watchedTutorial;
    account.freeplays = setup.freeplays;

    for (const auto& [item, quantity] : setup.items) {
        accounts::addItems(tx, account.id, item, quantity);
    }
    accounts::save(tx, account);
}

void setUpBonuses(Transaction& tx, const Account& account, const AccountSetup& setup) {
    bonuses::issueHourly(tx, account, setup.hourlyStep, tx.now + setup.hourlySecondsLeft);
    // Runs from the oldest day to today: 2 missed bonuses issue those of two days ago, of
    // yesterday and of today.
    for (int daysAgo = setup.missedDailyBonuses; daysAgo >= 0; --daysAgo) {
        bonuses::issueDaily(tx, account, tx.now - daysAgo * DAY);
    }
    // Today's bonus is issued in any case and then marked as collected. Taking back() for it
    // relies on uncollectedDailies listing the newest last.
    if (!setup.dailyBonus) {
        tx.db.run("UPDATE bonuses SET collected = 1 WHERE id = ?",
                  {bonuses::uncollectedDailies(tx, account.id).back().id});
    }
}

void setUpGifts(Transaction& tx, const Account& account, const AccountSetup& setup) {
    const std::vector<Person>& friends = tx.data.sandbox.friends;
    // Besides refusing guests, this keeps the remainder below from dividing by zero. A setup
    // without gifts passes for everyone, as the loop then does nothing.
    if (!setup.gifts.empty() && (account.isGuest() || friends.empty())) {
        throw std::invalid_argument("Gifts need a Facebook account with friends.");
    }
    for (std::size_t i = 0; i < setup.gifts.size(); ++i) {
        // The friends take turns: with two friends, three gifts come from friends 0, 1 and 0.
        const Person& sender = friends[i % friends.size()];
        AppRequest request{
            .sender = sender.id, .recipient = account.socialId, .kind = std::string(REQUEST_KINDS.at(setup.gifts[i]))};
        // The bonus is issued on the sender's account, so the friend is connected first. The
        // request carries only the bonus id, through which paidIn finds the prize.
        if (setup.gifts[i] == GiftKind::SharedBonus) {
            request.bonus = bonuses::issueShared(tx, sandbox::connect(tx, sender)).id;
        }
        gifts::send(tx, request);
    }
}

std::vector<LoggedRound> roundsOf(Transaction& tx, Id account) {
    std::vector<LoggedRound> rounds;
    for (const Row& row :
         tx.db.rows("SELECT game, stake, win, coins_start, coins_end, record FROM rounds WHERE account = ? ORDER BY id",
                    {account})) {
        // Filled by position, so the columns of the query must stay in the order of LoggedRound's
        // members.
        rounds.push_back({static_cast<int>(row.integer(0)), row.integer(1), row.integer(2), row.integer(3),
                          row.integer(4), row.text(5)});
    }
    return rounds;
}

// The query must be an aggregate without grouping: that yields one row even when nothing matches,
// so the result can be dereferenced unchecked. The coalesce in the queries turns the NULL sum of
// no rows into 0.
std::int64_t sum(Transaction& tx, Sql query, Id account) {
    return tx.db.row(query, {account})->integer(0);
}

/// The coins and free plays that the server has paid in by itself.
std::pair<std::int64_t, int> paidIn(Transaction& tx, const Account& account) {
    std::int64_t coins =
        sum(tx, "SELECT coalesce(sum(prize + level_prize), 0) FROM bonuses WHERE account = ? AND collected",
            account.id) +
        sum(tx, "SELECT coalesce(sum(coins), 0) FROM purchases WHERE account = ? AND redeemed", account.id);
    int freeplays = 0;
    // Requests are addressed by socialId, not by account id, so a guest's total ends with bonuses
    // and purchases.
    if (account.isGuest()) {
        return {coins, freeplays};
    }
    for (const Row& row :
         tx.db.rows("SELECT kind, bonus FROM app_requests WHERE recipient = ? AND closed", {account.socialId})) {
        if (row.text(0) == AppRequest::COIN) {
            coins += tx.data.bonuses.giftCoins;
        } else if (row.text(0) == AppRequest::SHARED_BONUS) {
            coins += bonuses::find(tx, row.integer(1)).value().prize;
        } else if (row.text(0) == AppRequest::FREEPLAY) {
            // Closed requests of other kinds, such as plain ones, add nothing.
            freeplays += static_cast<int>(tx.data.bonuses.giftFreeplays);
        }
    }
    return {coins, freeplays};
}

std::vector<std::string> actionsOf(Transaction& tx, Id account) {
    std::vector<std::string> actions;
    for (const Row& row :
         tx.db.rows("SELECT record FROM events WHERE account = ? AND kind = 'action' ORDER BY id", {account})) {
        actions.push_back(row.text(0));
    }
    return actions;
}

}  // namespace

/// The coins that handled purchases of items took, by account. The items' owner is the one who logged in last.
class ServerProbe::ItemSpending {
public:
    void note(std::int64_t account, std::int64_t coins) {
        const std::scoped_lock lock(_mutex);
        _coins[account] += coins;
    }
    std::int64_t of(std::int64_t account) const {
        const std::scoped_lock lock(_mutex);
        const auto found = _coins.find(account);
        return found == _coins.end() ? 0 : found->second;
    }

private:
    // account() takes this lock inside a store transaction, so code that holds it must not start a
    // transaction, or the two locks could wait for each other.
    mutable std::mutex _mutex;
    std::map<std::int64_t, std::int64_t> _coins;
};

ServerProbe::ServerProbe(GameServer& server)
    : _server(server), _wiretap(std::make_shared<Wiretap>()), _itemSpending(std::make_shared<ItemSpending>()) {
    // The bound function holds its own reference to the wiretap, which therefore lives at least as
    // long as that function does.
    _server._components->intercept(std::bind_front(&Wiretap::pass, _wiretap));
    _wiretap->onHandled([this](const Request& request, const Response& response) {
        if (request.path != "item/buyItems" || response.status != Status::Ok) {
            return;
        }
        std::int64_t coins = 0;
        const Json fields = parseObject(request.body);
        // This takes the store's mutex, which is not recursive. It works because the wiretap calls
        // the listener after the handler has returned, when the handler's own transaction is over.
        _server._components->store.transact([&](Transaction& tx) {
            for (const Json& row : readList(fields, "items")) {
                const auto item = std::ranges::find(tx.data.items, readInteger(row, "itemId"), &Item::id);
                // The 1 is the lowest quantity accepted, not a default: a missing quantity throws.
                // A price of 50 and a quantity of 3 add 150.
                coins += item->price * readInteger(row, "quantity", 1);
            }
        });
        _itemSpending->note(_wiretap->lastLogin(), coins);
    });
}

ServerProbe::~ServerProbe() {
    // The listener refers to this probe, so the wiretap is taken out of the requests' way before
    // the members go.
    _server._components->intercept(nullptr);
}

PreparedAccount ServerProbe::prepareAccount(const AccountSetup& setup) {
    PreparedAccount prepared;
    _server._components->store.transact([&](Transaction& tx) {
        if (setup.facebook) {
            prepared.accessToken = sandbox::accessToken(tx.data.sandbox.player);
        } else {
            // Drawn through the transaction so that a seeded server uses its own generator. The
            // client logs in with this same text.
            prepared.guestId = tx.newSecret();
        }
        Account account = setup.facebook ? resetPlayer(tx) : accounts::createGuest(tx, prepared.guestId);
        // Changes the account in place, so the bonuses and gifts that follow are issued for the
        // level and coins set here.
        setUpProgress(tx, account, setup);
        setUpBonuses(tx, account, setup);
        setUpGifts(tx, account, setup);
        prepared.id = account.id;
    });
    return prepared;
}

AccountReport ServerProbe::account(std::int64_t id) const {
    AccountReport report;
    _server._components->store.transact([&](Transaction& tx) {
        const Account account = accounts::load(tx, id);
        // Read under the same store lock as the account, so no other transaction can change the
        // rows between these figures. If 600 coins were paid in and 150 went on items, credits is
        // 450.
        const auto [coinsPaidIn, freeplaysPaidIn] = paidIn(tx, account);
        report = {.name = account.name,
                  .coins = account.coins,
                  .coinsCollected = account.coinsCollected,
                  .coinsBought = account.coinsBought,
                  .credits = coinsPaidIn - _itemSpending->of(id),
                  .freeplaysGiven = freeplaysPaidIn,
                  .level = static_cast<int>(account.level),
                  .xp = account.xp,
                  .watchedTutorial = static_cast<int>(account.watchedTutorial),
                  .freeplays = static_cast<int>(account.freeplays),
                  .items = accounts::inventory(tx, id),
                  .rounds = roundsOf(tx, id),
                  .actions = actionsOf(tx, id)};
    });
    return report;
}

std::int64_t ServerProbe::lastLogin() const {
    return _wiretap->lastLogin();
}

std::vector<SeenRequest> ServerProbe::takeRequests() {
    return _wiretap->takeRequests();
}

void ServerProbe::setFault(const std::string& prefix, Fault fault) {
    _wiretap->setFault(prefix, fault);
}

void ServerProbe::setChaos(double share, std::uint64_t seed, std::vector<std::string> spared) {
    _wiretap->setChaos(share, seed, std::move(spared));
}

}  // namespace pellamor::server
