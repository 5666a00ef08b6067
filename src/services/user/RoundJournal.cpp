#include "services/user/RoundJournal.h"

#include "core/Notices.h"
#include "core/utils/Coins.h"
#include "core/utils/Json.h"
#include "platform/Runtime.h"
#include "platform/log/Logger.h"
#include "platform/shell/Application.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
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
std::vector<std::int64_t> serverBalances() {
    const AccountSync& sync = AccountSync::instance();
    std::vector<std::int64_t> balances{sync.serverCoins()};
    if (const auto saving = sync.savingCoins()) {
        balances.push_back(*saving);
    }
    return balances;
}

constexpr const char* DAMAGED_MESSAGE = "The record of your last round could not be read.\nIt has been kept aside.";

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
    DelayedCall(Runtime::current().timers(), lifeline(), 0, [this] { updateOnFrame(); }).repeatForever();
}

bool RoundJournal::Key::differsFrom(const Key& written) const {
    // Once a save has been answered, the server no longer holds the balance before it. A file that still counts that
    // one among those it might hold settles the same, so it is not written again for that alone.
    const bool knowsAllBalances = std::ranges::all_of(serverBalances, [&](std::int64_t coins) {
        return std::ranges::find(written.serverBalances, coins) != written.serverBalances.end();
    });
    return settled != written.settled || roundsRevision != written.roundsRevision || open != written.open ||
           !knowsAllBalances;
}

std::filesystem::path RoundJournal::fileOf(std::uint32_t account) const {
    return Folders::instance().storage / fmt::format("ROUNDS_{}.json", account);
}

void RoundJournal::setSource(const Owner& owner, Source source) {
    _source = std::move(source);
    _sourceAlive = owner.lifeline();
}

void RoundJournal::recover(User& user) {
    // What was asked of the file before must be there to be read.
    _file.awaitAll();
    _account = user.uid();
    _lastKey.reset();
    _isOnDisk = false;
    const std::filesystem::path file = fileOf(user.uid());
    removeDrafts(file);
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        return;
    }
    _isOnDisk = true;
    const auto setAside = [&](std::string_view why) {
        LOG.warn("{0} is {1}; keeping it aside as {0}.bad", file.string(), why);
        std::filesystem::rename(file, file.string() + ".bad", ignored);
        _isOnDisk = false;
    };
    const Json journal = json::parseOrNull(readFile(file, MAX_JOURNAL_BYTES).value_or(""));
    std::int64_t coins = 0;
    std::int64_t collected = 0;
    Json known;
    Json rounds;
    Json open;
    std::int64_t staked = 0;
    std::int64_t won = 0;
    bool isLogged = false;
    try {
        if (journal.at("account").get<std::int64_t>() != std::int64_t{user.uid()}) {
            throw std::invalid_argument("another account's");
        }
        coins = journal.at("coins").get<std::int64_t>();
        collected = journal.at("collected").get<std::int64_t>();
        known = journal.at("server");
        rounds = journal.at("rounds");
        open = journal.at("open");
        if (!known.is_array() || !rounds.is_array() || !(open.is_null() || open.is_object()) ||
            !std::ranges::all_of(rounds, &Json::is_object)) {
            throw std::invalid_argument("malformed");
        }
        if (open.is_object()) {
            staked = open.at("staked").get<std::int64_t>();
            won = open.at("won").get<std::int64_t>();
            isLogged = open.at("logged").get<bool>();
        }
    } catch (const std::exception&) {
        setAside("damaged");
        tellPlayer(DAMAGED_MESSAGE);
        return;
    }
    const bool isCurrent = coins == user.coins() || std::ranges::find(known, Json(user.coins())) != known.end();
    if (!isCurrent) {
        setAside(fmt::format("out of date: the server holds {} coins", user.coins()));
        return;
    }

    // Applying it again after a kill sets the same balance and sends again only the rounds that were never answered.
    const std::int64_t before = user.coins();
    user.setBalance({toCoins(coins), toCoins(collected), 0});
    user.save();
    for (const Json& round : rounds) {
        UserLogger::getInstance().logRecord(round);
    }
    if (open.is_object()) {
        LOG.info("Settled the round left open when the game last ended{0}: {1} staked, {2} won; {3} -> {4} coins",
                 isLogged ? "" : ", unlogged", staked, won, before, coins);
        tellPlayer(settledMessage(won));
    } else if (coins != before) {
        LOG.info("Restored the balance that the game had not saved when it last ended: {0} -> {1} coins", before,
                 coins);
        tellPlayer(restoredMessage(user.coins()));
    }
    if (!rounds.empty()) {
        LOG.info("Sending again {0} rounds that the history had not taken when the game last ended", rounds.size());
    }
}

void RoundJournal::awaitWrites() {
    _file.awaitAll();
}

void RoundJournal::updateOnFrame() {
    if (const auto problem = _file.takeProblem()) {
        failed(*problem);
    }
    // A save that left in this frame has brought the file up to date; what changed since waits for the next frame.
    if (_lastWritten != Runtime::current().elapsed()) {
        keep(false);
    }
}

void RoundJournal::beforeSave(const Owner& owner, Callback send) {
    if (!keep(true)) {
        send();
        return;
    }
    // The writing has a frame's time; only a disk slower than that holds up the frame.
    post([this, alive = owner.lifeline(), send = std::move(send)] {
        awaitWrites();
        if (alive.isAlive()) {
            send();
        }
    });
}

bool RoundJournal::keep(bool isSaveLeaving) {
    User* user = AccountSync::instance().user();
    if (!user || user->uid() != _account) {
        // Until its login has recovered it, the file on disk is the last run's.
        return false;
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
        return false;
    }
    Key key{.settled = settled, .serverBalances = serverBalances(), .roundsRevision = logger.revision()};
    if (open) {
        key.open = {open->staked, open->won, open->record ? 1 : 0};
    }
    if (_lastKey && !key.differsFrom(*_lastKey)) {
        return false;
    }
    // Once the server takes a save of a balance short of the settled one, only a file that knows that balance still
    // applies, so the save waits until it is on disk. Otherwise what is written on the way settles the same as the file
    // before it. On the way out no frame follows, so it is written at once.
    const bool mustBeOnDisk = isSaveLeaving && (open || sync.savingCoins() != settled.coins);
    const bool isAtOnce = mustBeOnDisk && Application::instance().isExiting();
    _lastWritten = Runtime::current().elapsed();
    if (write(contents(*user, open), isAtOnce)) {
        _lastKey = std::move(key);
    }
    return mustBeOnDisk && !isAtOnce;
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

bool RoundJournal::write(const Json& contents, bool isAtOnce) {
    _file.use(fileOf(*_account));
    _isOnDisk = true;
    if (!isAtOnce) {
        _file.write(json::write(contents));
        return true;
    }
    try {
        _file.writeNow(json::write(contents));
        return true;
    } catch (const std::system_error& error) {
        failed(error.what());
        return false;
    }
}

void RoundJournal::remove() {
    if (!std::exchange(_isOnDisk, false)) {
        return;
    }
    _lastKey.reset();
    _file.use(fileOf(*_account));
    _file.remove();
}

void RoundJournal::failed(const std::string& problem) {
    // Tried again on the next frame; told once.
    _lastKey.reset();
    _isOnDisk = true;
    if (!std::exchange(_hasFailed, true)) {
        LOG.warn("The open round cannot be kept: {0}", problem);
    }
}

}  // namespace pellamor
