/*
 * Issues, finds, pays and merges the hourly, daily and shared bonuses. Prizes are settled and
 * stored at issue, some of them by a draw from a weighted wheel, so that paying one later only
 * adds up stored amounts. Collecting an hourly bonus issues the next, which keeps its cycle going,
 * while daily ones are issued by day and stay until they are collected.
 */
#include "server/store/Bonuses.h"

#include <fmt/format.h>

namespace pellamor::server::bonuses {
namespace {

Coins spin(Transaction& tx, const Wheel& wheel, Coins base) {
    std::uint64_t totalWeight = 0;
    for (const Slice& slice : wheel) {
        // The weights must add up to more than 0, as the remainder below is undefined otherwise.
        totalWeight += static_cast<std::uint64_t>(slice.weight);
    }
    // Not a standard distribution: those differ between libraries, and a seed must give the same prizes everywhere.
    auto draw = static_cast<std::int64_t>(tx.random() % totalWeight);
    // Takes weights off the draw until it falls within a slice. With weights 5, 3 and 2, a draw of
    // 6 passes the first, leaves 1 and lands in the second. The draw is below the total, so the
    // walk ends before the wheel does.
    auto slice = wheel.begin();
    for (; draw >= slice->weight; ++slice) {
        draw -= slice->weight;
    }
    return slice->times * base;
}

// Given the same base as spin, it lists the drawn prize among its values: times of 1, 2 and 5 on a
// base of 100 give [100,200,500].
std::string poolOf(const Wheel& wheel, Coins base) {
    std::vector<Coins> values;
    for (const Slice& slice : wheel) {
        values.push_back(slice.times * base);
    }
    return fmt::format("[{}]", fmt::join(values, ","));
}

Bonus issue(Transaction& tx, Bonus bonus) {
    bonus.id =
        tx.db.insert("INSERT INTO bonuses (account, kind, step, prize, level_prize, pool, due_at)"
                     " VALUES (?, ?, ?, ?, ?, ?, ?)",
                     {bonus.account, bonus.kind, bonus.step, bonus.prize, bonus.levelPrize, bonus.pool, bonus.dueAt});
    return bonus;
}

std::vector<Bonus> uncollected(Transaction& tx, Id account, std::string_view kind) {
    std::vector<Bonus> waiting;
    for (const Row& row :
         tx.db.rows("SELECT id FROM bonuses WHERE account = ? AND kind = ? AND NOT collected ORDER BY due_at",
                    {account, kind})) {
        // The id was read in this same transaction, so the bonus is there to be found.
        waiting.push_back(find(tx, row.integer(0)).value());
    }
    return waiting;
}

}  // namespace

std::optional<Bonus> find(Transaction& tx, Id id) {
    const auto row = tx.db.row(
        "SELECT account, kind, step, prize, level_prize, pool, due_at, collected FROM bonuses WHERE id = ?", {id});
    if (!row) {
        return std::nullopt;
    }
    return Bonus{.id = id,
                 .account = row->integer(0),
                 .kind = row->text(1),
                 .step = row->integer(2),
                 .prize = row->integer(3),
                 .levelPrize = row->integer(4),
                 .pool = row->text(5),
                 .dueAt = row->integer(6),
                 .collected = row->integer(7) != 0};
}

Bonus currentHourly(Transaction& tx, const Account& account) {
    const std::vector<Bonus> waiting = uncollected(tx, account.id, Bonus::HOURLY);
    return waiting.empty() ? issueHourly(tx, account, 0, tx.now) : waiting.front();
}

Bonus issueHourly(Transaction& tx, const Account& account, std::int64_t step, Seconds dueAt) {
    const Wheel& wheel = tx.data.bonuses.megaWheel;
    const Coins special = tx.data.level(account.level).specialBonus;
    // Only the last step spins the wheel, and the others pay the level's special bonus as it is.
    // The pool is stored for each step all the same.
    return issue(tx, {.account = account.id,
                      .kind = std::string(Bonus::HOURLY),
                      .step = step,
                      .prize = step == MEGA_STEP ? spin(tx, wheel, special) : special,
                      .pool = poolOf(wheel, special),
                      .dueAt = dueAt});
}

void issueDaily(Transaction& tx, const Account& account, Seconds time) {
    // Cut down to a multiple of DAY, so that all times within one day give the same due time and
    // days can be compared exactly.
    const Seconds day = time - time % DAY;
    const auto last = tx.db.row("SELECT due_at, step FROM bonuses WHERE account = ? AND kind = 'daily'"
                                " ORDER BY due_at DESC, step DESC LIMIT 1",
                                {account.id});
    if (last && last->integer(0) >= day) {
        return;
    }

    const BonusRules& rules = tx.data.bonuses;
    // The streak depends on a bonus having been issued for the day before, whether or not it was
    // collected.
    const bool continuesStreak = last && last->integer(0) == day - DAY;
    // With seven entries in dailyBase, a last step of 3 leads to the fourth entry and step 4.
    // After step 7 the remainder is 0, so the streak begins again at step 1, as it does after a
    // missed day.
    const std::int64_t daysBefore = continuesStreak ? last->integer(1) % std::ssize(rules.dailyBase) : 0;
    const Coins base = rules.dailyBase[static_cast<std::size_t>(daysBefore)];
    issue(tx, {.account = account.id,
               .kind = std::string(Bonus::DAILY),
               .step = daysBefore + 1,
               .prize = spin(tx, rules.dailyWheel, base),
               .levelPrize = tx.data.level(account.level).specialBonus,
               .pool = poolOf(rules.dailyWheel, base),
               .dueAt = day});
}

std::vector<Bonus> uncollectedDailies(Transaction& tx, Id account) {
    return uncollected(tx, account, Bonus::DAILY);
}

Bonus issueShared(Transaction& tx, const Account& account) {
    return issue(tx, {.account = account.id,
                      .kind = std::string(Bonus::SHARED),
                      .prize = tx.data.bonuses.sharedCoins,
                      .dueAt = tx.now});
}

void collect(Transaction& tx, Account& account, const Bonus& bonus) {
    // Judged by the record passed in, not by the row, so the caller has to hand over one that is
    // up to date.
    if (bonus.collected) {
        return;
    }
    tx.db.run("UPDATE bonuses SET collected = 1 WHERE id = ?", {bonus.id});
    account.coins += bonus.prize + bonus.levelPrize;
    accounts::save(tx, account);

    if (bonus.kind == Bonus::HOURLY) {
        // Steps run from 0 to 5, and 5 is followed by 0. The wait counts from the collection and
        // not from the old due time, so hours missed do not pile up.
        issueHourly(tx, account, (bonus.step + 1) % (MEGA_STEP + 1), tx.now + tx.data.bonuses.hourlySeconds);
    }
}

void merge(Transaction& tx, Id guest, Id into) {
    // A collected hourly bonus shows that the account has a cycle under way. Its waiting bonus
    // then stays and the guest's goes; otherwise the guest's cycle carries on in its place.
    const bool hasOwnCycle =
        tx.db.exists("SELECT 1 FROM bonuses WHERE account = ? AND kind = 'hourly' AND collected", {into});
    tx.db.run("DELETE FROM bonuses WHERE account = ? AND kind = 'hourly' AND NOT collected",
              {hasOwnCycle ? guest : into});
    // For a day on which both have a daily bonus, the account's uncollected one gives way to the
    // guest's, even if the guest's has been paid. Two that were both collected stay as records.
    tx.db.run("DELETE FROM bonuses WHERE account = ? AND kind = 'daily' AND NOT collected"
              " AND due_at IN (SELECT due_at FROM bonuses WHERE account = ? AND kind = 'daily')",
              {into, guest});
    // Has to follow the deletes, which tell the two sides apart by their account ids.
    tx.db.run("UPDATE bonuses SET account = ? WHERE account = ?", {into, guest});
}

}  // namespace pellamor::server::bonuses
