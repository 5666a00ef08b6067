#include "services/user/RoundJournal.h"

#include "core/utils/Coins.h"
#include "core/utils/Json.h"
#include "platform/Runtime.h"
#include "platform/log/Logger.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "scenes/display/AlertDialog.h"
#include "services/logger/UserLogger.h"
#include "services/user/AccountSync.h"

#include <fmt/format.h>

namespace pellamor {
namespace {

constexpr Logger LOG{"RoundJournal"};
constexpr std::size_t MAX_JOURNAL_BYTES = 1 << 20;

/// The balance that the account has once the open round is settled, with what the server has paid meanwhile.
Balance settledBalance(const User& user, const std::optional<RoundSettlement>& open) {
    Balance balance = open ? open->balance : user.balance();
    balance.coins = toCoins(balance.coins + AccountSync::instance().unappliedCoins());
    return balance;
}

/// The balances that the server may hold: the one it last answered for, and that of a save on its way.
Json serverBalances() {
    const AccountSync& sync = AccountSync::instance();
    Json balances = Json::array({sync.serverCoins()});
    if (const auto saving = sync.savingCoins()) {
        balances.push_back(*saving);
    }
    return balances;
}

std::string settledMessage(std::int64_t won) {
    return won > 0 ? fmt::format("The game closed during your last round.\nIts win of {} coins is yours now.", won)
                   : "The game closed during your last round.\nIt has been settled.";
}

std::string restoredMessage(std::int64_t coins) {
    return fmt::format("The game closed before saving your coins.\nYour balance is back: {}.", coins);
}

}  // namespace

RoundJournal& RoundJournal::instance() {
    return service<RoundJournal>();
}

RoundJournal::RoundJournal() {
    DelayedCall(Runtime::current().timers(), lifeline(), 0, [this] { update(); }).repeatForever();
}

std::filesystem::path RoundJournal::fileOf(std::uint32_t account) const {
    return Folders::instance().storage / fmt::format("ROUNDS_{}.json", account);
}

void RoundJournal::setSource(const Owner& owner, Source source) {
    _source = std::move(source);
    _sourceAlive = owner.lifeline();
}

void RoundJournal::recover(User& user) {
    _account = user.uid();
    _lastKey.reset();
    _isOnDisk = false;
    const std::filesystem::path file = fileOf(user.uid());
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        return;
    }
    _isOnDisk = true;
    const Json journal = json::parseOrNull(readFile(file, MAX_JOURNAL_BYTES).value_or(""));
    const auto setAside = [&](std::string_view why) {
        LOG.warn("{0} is {1}; keeping it aside as {0}.bad", file.string(), why);
        std::filesystem::rename(file, file.string() + ".bad", ignored);
        _isOnDisk = false;
    };
    if (!journal.is_object() || journal.value("account", std::int64_t{-1}) != std::int64_t{user.uid()} ||
        !journal.contains("coins") || !journal.value("rounds", Json()).is_array()) {
        setAside("damaged");
        return;
    }
    const std::int64_t coins = journal.value("coins", std::int64_t{0});
    const Json known = journal.value("server", Json::array());
    const bool isCurrent = coins == user.coins() || std::ranges::find(known, Json(user.coins())) != known.end();
    if (!isCurrent) {
        setAside(fmt::format("out of date: the server holds {} coins", user.coins()));
        return;
    }

    // Applying it again after a kill sets the same balance and sends again only the rounds that were never answered.
    const std::int64_t before = user.coins();
    user.setBalance({toCoins(coins), toCoins(journal.value("collected", std::int64_t{0})), 0});
    user.save();
    const Json& rounds = journal["rounds"];
    for (const Json& round : rounds) {
        UserLogger::getInstance().logRecord(round);
    }
    const Json open = journal.value("open", Json());
    if (open.is_object()) {
        LOG.info("Settled the round left open when the game last ended{0}: {1} staked, {2} won; {3} -> {4} coins",
                 open.value("logged", false) ? "" : ", unlogged", open.value("staked", std::int64_t{0}),
                 open.value("won", std::int64_t{0}), before, coins);
        AlertDialog::getInstance().setMessage(settledMessage(open.value("won", std::int64_t{0})));
    } else if (coins != before) {
        LOG.info("Restored the balance that the game had not saved when it last ended: {0} -> {1} coins", before,
                 coins);
        AlertDialog::getInstance().setMessage(restoredMessage(user.coins()));
    }
    if (!rounds.empty()) {
        LOG.info("Sending again {0} rounds that the history had not taken when the game last ended", rounds.size());
    }
}

void RoundJournal::update() {
    User* user = AccountSync::instance().user();
    if (!user || user->uid() != _account) {
        // Until its login has recovered it, the file on disk is the last run's.
        return;
    }
    std::optional<RoundSettlement> open;
    if (_source && _sourceAlive.isAlive()) {
        runLogged("keeping the open round", [&] { open = _source(); });
    }
    const AccountSync& sync = AccountSync::instance();
    const UserLogger& logger = UserLogger::getInstance();
    const Balance settled = settledBalance(*user, open);
    const bool isSaved =
        settled.coins == sync.serverCoins() && sync.savingCoins().value_or(settled.coins) == settled.coins;
    const bool isNeeded = open || !isSaved || logger.hasUnsentRounds();
    if (!isNeeded) {
        remove();
        return;
    }
    Key key{.settled = settled,
            .serverCoins = sync.serverCoins(),
            .savingCoins = sync.savingCoins(),
            .roundsRevision = logger.revision()};
    if (open) {
        key.open = {open->staked, open->won, open->record ? 1 : 0};
    }
    if (key == _lastKey) {
        return;
    }
    write(contents(*user, open));
    if (!_hasFailed) {
        _lastKey = key;
    }
}

Json RoundJournal::contents(const User& user, const std::optional<RoundSettlement>& open) const {
    const Balance settled = settledBalance(user, open);
    Json rounds = UserLogger::getInstance().unsentRounds();
    Json openRound;
    if (open) {
        openRound = {{"staked", open->staked}, {"won", open->won}, {"logged", static_cast<bool>(open->record)}};
        try {
            if (open->record) {
                rounds.push_back(open->record());
            }
        } catch (const std::exception& error) {
            // As when it settles: the round is credited without its record.
            LOG.debug("The round could not be logged: {0}", error.what());
        }
    }
    return {{"account", user.uid()},      {"coins", settled.coins}, {"collected", settled.collected},
            {"server", serverBalances()}, {"open", openRound},      {"rounds", std::move(rounds)}};
}

void RoundJournal::write(const Json& contents) {
    try {
        writeFile(fileOf(*_account), json::write(contents), FileAccess::OwnerOnly);
        _isOnDisk = true;
        _hasFailed = false;
    } catch (const std::system_error& error) {
        // Tried again on every frame; told once.
        if (!std::exchange(_hasFailed, true)) {
            LOG.warn("The open round cannot be kept: {0}", error.what());
        }
    }
}

void RoundJournal::remove() {
    if (!std::exchange(_isOnDisk, false)) {
        return;
    }
    _lastKey.reset();
    std::error_code error;
    std::filesystem::remove(fileOf(*_account), error);
    if (error) {
        _isOnDisk = true;
        if (!std::exchange(_hasFailed, true)) {
            LOG.warn("The journal of the open round cannot be removed: {0}", error.message());
        }
    }
}

}  // namespace pellamor
