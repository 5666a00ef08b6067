#include "services/user/AccountSync.h"

#include "core/bag/Bag.h"
#include "core/utils/Coins.h"
#include "platform/Runtime.h"
#include "platform/shell/Application.h"
#include "services/net/Exit.h"
#include "services/user/AccountCopy.h"
#include "services/user/DatabaseUser.h"
#include "services/user/RoundJournal.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

constexpr double SAVE_DELAY_SECONDS = 1;
/// How long a save waits for the server again after a repeat before it has gone unanswered.
constexpr double REPEAT_RETRY_SECONDS = 10;

FormFields updateFields(const User& user, std::int64_t coins, int freeplays) {
    Json scope = Json::array();
    Json data = Json::array();
    const auto add = [&](const char* name, Json values) {
        scope.push_back(name);
        data.push_back(std::move(values));
    };
    add("account",
        {{"coins", coins}, {"coins_collected", user.coinsCollected()}, {"watched_tutorial", user.watchedTutorial()}});
    if (const ProgressionData* progress = user.progression()) {
        add("progression", {{"level", progress->level->id}, {"xp", progress->xp}, {"points", progress->points}});
    }
    add("freeplays", {{"freeplays", freeplays}});
    return {{"data", json::write(data)}, {"scope", json::write(scope)}};
}

AccountSync::Sender formSender(std::string path, FormFields fields) {
    return [path = std::move(path), fields = std::move(fields)](const Owner& line, AnswerReader read, OnFailure fail) {
        postForm(line, path, fields, std::move(read), std::move(fail));
    };
}

}  // namespace

AccountSync& AccountSync::instance() {
    return service<AccountSync>();
}

AccountSync::AccountSync() {
    Application::instance().on(Application::EXITING, this, &AccountSync::onExiting, SEND_ON_EXIT_PRIORITY);
}

void AccountSync::begin(DatabaseUser& user) {
    _user = &user;
    _userAlive = user.lifeline();
    ++_session;
    _beforeSave.clear();
    _saveTimer.cancel();
    _isSaveDue = _hasSaveFailed = false;
    _serverCoins = user.coins();
    _savingCoins.reset();
    _unappliedCoins = 0;
    _serverFreeplays = user.pendingFreeplays();
}

User* AccountSync::user() const {
    return _userAlive.isAlive() ? _user : nullptr;
}

std::string AccountSync::pathOf(std::string_view folder) const {
    return std::string(folder) + std::to_string(user() ? user()->uid() : 0);
}

void AccountSync::save() {
    if (!user()) {
        return;
    }
    _saveTimer.cancel();
    _saveTimer = delay(SAVE_DELAY_SECONDS, &AccountSync::saveNow);
    if (_hasExited) {
        saveNow();
    }
}

void AccountSync::saveNow() {
    _isSaveDue = true;
    takeNextTurn();
}

void AccountSync::onExiting() {
    _hasExited = true;
    // A failed update is not sent again while the app runs, but the next start would take the server's balance.
    if (_saveTimer.isPending() || _hasSaveFailed) {
        saveNow();
    }
}

void AccountSync::enqueue(Turn turn) {
    _turns.push_back(std::move(turn));
    takeNextTurn();
}

void AccountSync::takeNextTurn() {
    if (_isBusy) {
        return;
    }
    bool savesFirst = _isSaveDue;
    if (!_turns.empty()) {
        // One save at most, so that a game that keeps saving cannot hold a request up. The repeats go with it: an
        // answer with a balance cannot tell what it brings from what a lost answer had paid before.
        savesFirst = !std::exchange(_isTurnPrepared, true) &&
                     (_isSaveDue || _saveTimer.isPending() || _hasSaveFailed || !_beforeSave.empty());
    }
    if (savesFirst && user()) {
        _isBusy = true;
        repeatThenUpload(std::exchange(_beforeSave, {}));
    } else if (!_turns.empty()) {
        const Turn turn = std::move(_turns.front());
        _turns.pop_front();
        _isTurnPrepared = false;
        _isBusy = true;
        turn(!_hasSaveFailed, guard(&AccountSync::endTurn));
    }
}

void AccountSync::endTurn() {
    _isBusy = false;
    takeNextTurn();
}

std::int64_t AccountSync::balance() const {
    return std::clamp<std::int64_t>(user()->coins() + _unappliedCoins, 0, MAX_COINS);
}

void AccountSync::repeatThenUpload(std::deque<Turn> repeats) {
    if (std::exchange(_hasRepeatFailed, false)) {
        // The failed repeat has queued itself again; the rest go after it, and the save waits for them all.
        // It is tried again later, or with the next save or request, not at once against a server that is not
        // answering.
        std::ranges::move(repeats, std::back_inserter(_beforeSave));
        _hasSaveFailed = true;
        _isSaveDue = false;
        _saveTimer.cancel();
        _saveTimer = delay(REPEAT_RETRY_SECONDS, &AccountSync::saveNow);
        endTurn();
        return;
    }
    if (repeats.empty()) {
        upload();
        return;
    }
    const Turn repeat = std::move(repeats.front());
    repeats.pop_front();
    repeat(true, guard([this, repeats] { repeatThenUpload(repeats); }));
}

void AccountSync::upload() {
    _saveTimer.cancel();
    _isSaveDue = false;
    if (!user()) {
        endTurn();
        return;
    }
    const std::int64_t coins = balance();
    const int freeplays = user()->pendingFreeplays();
    const auto onSaved = [this, coins, freeplays] {
        if (user() && !user()->fbLogged()) {
            AccountCopy::keep(*user(), getBag(GUEST_ID_KEY).value_or(""), coins, freeplays);
        }
        _serverCoins = coins;
        _savingCoins.reset();
        _serverFreeplays = freeplays;
        _hasSaveFailed = false;
        endTurn();
    };
    _savingCoins = coins;
    const auto send = [this, coins, freeplays, onSaved] {
        if (!user()) {
            // The account has gone while the journal was being written.
            _savingCoins.reset();
            endTurn();
            return;
        }
        postForm(
            *this, pathOf("user/update/"), updateFields(*user(), coins, freeplays),
            [onSaved](const Json&) { return onSaved; },
            [this](const RequestFailure&) {
                // The server may have taken it all the same.
                _hasSaveFailed = true;
                endTurn();
            });
    };
    // The journal learns that the server may hold this balance before the save can leave.
    if (auto* journal = Runtime::current().find<RoundJournal>()) {
        journal->beforeSave(*this, send);
    } else {
        send();
    }
}

AccountSync::Turn AccountSync::makeTurn(const Owner& owner, Sender send, AnswerReader reader, OnFailure onFailed) {
    return [this, alive = owner.lifeline(), send = std::move(send), reader = std::move(reader),
            onFailed = std::move(onFailed)](bool isSaved, const Callback& done) {
        const auto finish = [alive, done](const Callback& tell) {
            if (alive.isAlive()) {
                runLogged("handling an answer of the server", [&] { callIfSet(tell); });
            }
            done();
        };
        const auto fail = [finish, onFailed](const RequestFailure& failure) {
            finish([&] { callIfSet(onFailed, failure); });
        };
        if (!isSaved || !user()) {
            post([fail] { fail({}); });
            return;
        }
        send(
            *this, [reader, finish](const Json& answer) { return std::bind_front(finish, reader(answer)); }, fail);
    };
}

void AccountSync::request(const Owner& owner, Sender send, AnswerReader reader, OnFailure onFailed) {
    enqueue(makeTurn(owner, std::move(send), std::move(reader), std::move(onFailed)));
}

void AccountSync::request(const Owner& owner, std::string path, FormFields fields, AnswerReader reader,
                          OnFailure onFailed) {
    request(owner, formSender(std::move(path), std::move(fields)), std::move(reader), std::move(onFailed));
}

void AccountSync::repeatBeforeSave(std::string path, FormFields fields, AnswerReader reader, OnFailure onFailed) {
    repeatBeforeSave(formSender(std::move(path), std::move(fields)), std::move(reader), std::move(onFailed));
}

void AccountSync::repeatBeforeSave(Sender send, AnswerReader reader, OnFailure onFailed) {
    const auto again = [this, send, reader, onFailed](const RequestFailure& failure) {
        // A refusal or a ruling status is an answer; anything else may have been handled all the same.
        constexpr int FIRST_RULING = 400;
        constexpr int FIRST_SERVER_ERROR = 500;
        const bool isRuled = failure.refused || (failure.status >= FIRST_RULING && failure.status < FIRST_SERVER_ERROR);
        if (!isRuled && user()) {
            _hasRepeatFailed = true;
            repeatBeforeSave(send, reader, onFailed);
        }
        callIfSet(onFailed, failure);
    };
    _beforeSave.push_back(makeTurn(*this, send, reader, again));
}

BalanceChange AccountSync::receiveBalance(std::int64_t serverCoins, std::optional<std::int64_t> known) {
    const std::int64_t reported = toCoins(serverCoins);
    const std::int64_t difference = reported - std::exchange(_serverCoins, reported);
    const std::int64_t amount = toCoins(known.value_or(difference));
    if (amount != difference) {
        save();
    }
    _unappliedCoins += amount;
    return {amount, guard([this, amount, session = _session] {
                // After another login, the coins are either in the new record already or not this account's.
                if (session == _session && user()) {
                    _unappliedCoins -= amount;
                    user()->setCoins(std::max<std::int64_t>(user()->coins() + amount, 0));
                }
            })};
}

int AccountSync::receiveFreeplays(std::int64_t serverCount) {
    const std::int64_t given = serverCount - std::exchange(_serverFreeplays, serverCount);
    User* account = user();
    if (!account) {
        return 0;
    }
    account->setPendingFreeplays(account->pendingFreeplays() + given);
    return account->pendingFreeplays();
}

}  // namespace pellamor
