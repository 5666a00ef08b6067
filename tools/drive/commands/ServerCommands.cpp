/*
 * Registers the commands that set up and check the server's side of a run: its games and accounts,
 * its faults, and what it was asked. `game` and `game-data` only change the session's settings,
 * while accounts and faults go through the session and its probe. The three request commands share
 * one log, and two of them take entries out of it, so their order in a script matters.
 */
#include "core/utils/Json.h"
#include "drive/Commands.h"
#include "drive/Session.h"

#include <nlohmann/json.hpp>

namespace pellamor::drive {
namespace {

using server::AccountSetup;
using server::Fault;
using server::GiftKind;

// Puts one KEY=VALUE into the setup. Keys with named values go through `choose`, and the last
// branch picks a pointer to the matching int member and writes the number through it. A repeated
// key replaces the earlier value, except `gift`, which adds another gift each time.
void applySetting(AccountSetup& setup, const std::string& key, const std::string& value) {
    if (key == "coins") {
        setup.coins = Arguments::parseInteger(value);
    } else if (key == "tutorial") {
        setup.watchedTutorial = choose<int>(value, {{"done", AccountSetup::ALL_TUTORIALS}, {"due", 0}});
    } else if (key == "daily") {
        setup.dailyBonus = choose<bool>(value, {{"due", true}, {"none", false}});
    } else if (key == "facebook") {
        setup.facebook = choose<bool>(value, {{"yes", true}, {"no", false}});
    } else if (key == "gift") {
        setup.gifts.push_back(choose<GiftKind>(value, {{"coins", GiftKind::Coins},
                                                       {"freeplays", GiftKind::FreePlays},
                                                       {"bonus", GiftKind::SharedBonus},
                                                       {"plain", GiftKind::Plain}}));
    } else if (key.starts_with("item")) {
        // The item's number is part of the key: `item12=3` sets items[12] to 3. The size of the
        // literal counts its closing null, hence the 1 taken off to skip just four letters.
        setup.items[Arguments::parseInteger(key.substr(std::size("item") - 1))] = Arguments::parseInteger(value);
    } else {
        *choose<int*>(key, {{"level", &setup.level},
                            {"percent", &setup.percentOfLevel},
                            {"freeplays", &setup.freeplays},
                            {"missed-days", &setup.missedDailyBonuses},
                            {"hourly-step", &setup.hourlyStep},
                            {"hourly-wait", &setup.hourlySecondsLeft}}) = Arguments::parseInteger(value);
    }
}

void prepareAccount(Session& session, const Arguments& arguments) {
    // Without any settings the account is prepared from the defaults of AccountSetup.
    AccountSetup setup;
    for (const auto& [key, value] : arguments.settingsFrom(0)) {
        applySetting(setup, key, value);
    }
    session.prepareAccount(setup);
}

void expectAccount(Session& session, const Arguments& arguments) {
    // The report is fetched once, before the loop, so all the pairs are compared with the same
    // state of the account that logged in last.
    const server::AccountReport account = session.probe().account(session.probe().lastLogin());
    for (const auto& [key, value] : arguments.settingsFrom(0)) {
        // `rounds` stands for the number of rounds in the report, not for their content.
        // std::ssize gives it as a signed number, like the other values in this list.
        const auto actual = choose<std::int64_t>(key, {{"coins", account.coins},
                                                       {"bought", account.coinsBought},
                                                       {"level", account.level},
                                                       {"freeplays", account.freeplays},
                                                       {"rounds", std::ssize(account.rounds)}});
        // The values must be equal, not just reached, and pairs are checked in the order written,
        // so the first that differs is the one reported.
        if (actual != Arguments::parseInteger(value)) {
            fail("the server has {}={}, not {}", key, actual, value);
        }
    }
}

void printRequests(Session& session, const Arguments&) {
    Json entries = Json::array();
    // The exchange empties the session's log, so a second `requests` prints only what has come
    // since. It also means that a later `expect-request` cannot find what was printed here.
    for (const server::SeenRequest& request : std::exchange(session.requests(), {})) {
        entries.push_back({{"path", request.path}, {"fields", request.fields}, {"status", request.status}});
    }
    session.print(json::write(entries));
}

// Finds the first request whose path contains the part at any place, so `insertRounds` matches
// `user/insertRounds`. The iterator points into the caller's own vector, which is why the log is
// passed by reference and can be erased from.
auto findRequest(std::vector<server::SeenRequest>& requests, const std::string& part) {
    return std::ranges::find_if(requests,
                                [&](const auto& request) { return request.path.find(part) != std::string::npos; });
}

void expectRequest(Session& session, const Arguments& arguments) {
    auto& requests = session.requests();
    const auto found = findRequest(requests, arguments[0]);
    if (found == requests.end()) {
        fail("there was no request for '{}'", arguments[0]);
    }
    // A match is used up: expecting the same path twice takes two requests. Only the first match
    // goes, and the requests before and after it stay for later checks.
    requests.erase(found);
}

// Looks only at what is still in the log. A request already taken by `expect-request` or printed
// by `requests` does not count, so this can assert that nothing more came after an expected one.
void expectNoRequest(Session& session, const Arguments& arguments) {
    auto& requests = session.requests();
    if (const auto found = findRequest(requests, arguments[0]); found != requests.end()) {
        fail("there was a request for '{}'", found->path);
    }
}

void setFault(Session& session, const Arguments& arguments) {
    // These words are repeated in the usage text of `fail` below, so a new fault has to be added
    // in both places.
    const auto fault = choose<Fault>(arguments[1], {{"drop", Fault::Drop},
                                                    {"500", Fault::Status500},
                                                    {"garbage", Fault::Garbage},
                                                    {"lose", Fault::LoseAnswer},
                                                    {"off", Fault::Off}});
    session.probe().setFault(arguments[0], fault);
}

}  // namespace

void addServerCommands(Commands& commands) {
    commands.add("game NAME slot|bingo|blackjack", [](Session& session, const Arguments& arguments) {
        session.settings().extraGames.push_back({.name = arguments[0], .type = arguments[1]});
    });
    commands.add("game-data JSON...", [](Session& session, const Arguments& arguments) {
        session.settings().dataPatch = arguments.textFrom(0);
    });
    commands.add("account [KEY=VALUE...]", prepareAccount);
    commands.add("expect-account KEY=VALUE...", expectAccount);
    commands.add("requests", printRequests);
    commands.add("expect-request PATH", expectRequest);
    commands.add("expect-no-request PATH", expectNoRequest);
    commands.add("fail PREFIX drop|500|garbage|lose|off", setFault);
    commands.add("chaos PERCENT", [](Session& session, const Arguments& arguments) {
        // The script gives a percentage and the probe takes a fraction, so 25 becomes 0.25.
        constexpr double PERCENT = 100;
        // The round history is sent once, lost or not, and the audit explains the balance from it.
        session.probe().setChaos(arguments.number(0) / PERCENT, session.monkeyRandom().next() * 0x1p53,
                                 {"user/insertRounds"});
        // What the app logs of the faults themselves: a library that does not come, an answer that cannot be read (a
        // login's among them, in the words of the web and of a device that may merge) and a merge that fails. The
        // player sees each, and may try again.
        for (const char* error :
             {"ZKBLibraryLoader", "cannot be read", "Error during login", "Login: Login failed.", "Merge failed"}) {
            session.errors().allow(error, false);
        }
    });
}

}  // namespace pellamor::drive
