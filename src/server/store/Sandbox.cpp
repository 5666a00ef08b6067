/*
 * Plays the part of Facebook and the stores using the people listed in GameData. Tokens and
 * receipts are checked by building the expected text and comparing it. The account functions
 * create what is missing on first contact, and deliver adds the sample friends' answers on top of
 * gifts::send.
 */
#include "server/store/Sandbox.h"

#include "server/utils/Refusal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace pellamor::server::sandbox {
namespace {

constexpr std::size_t MIN_TRANSACTION_ID = 8;
constexpr std::size_t MAX_TRANSACTION_ID = 128;
constexpr std::string_view WELCOME_GIFTS[] = {AppRequest::COIN, AppRequest::FREEPLAY};

// The pointer leads into the vector itself, so it holds only while the game data stays unchanged.
const Person* findAmong(const std::vector<Person>& people, std::string_view id) {
    const auto found = std::ranges::find(people, id, &Person::id);
    return found == people.end() ? nullptr : &*found;
}

bool isTransactionId(std::string_view id) {
    // The cast to unsigned char matters, since isalnum is undefined for negative values. Dots are
    // not allowed, so the id cannot add a further part to a receipt.
    return id.size() >= MIN_TRANSACTION_ID && id.size() <= MAX_TRANSACTION_ID &&
           std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '_'; });
}

}  // namespace

std::string accessToken(const Person& person) {
    return "sandbox-token." + person.id;
}

// Only the player and the friends can sign in; somebody who is merely invitable is refused.
const Person& checkToken(const GameData& data, std::string_view token) {
    if (token == accessToken(data.sandbox.player)) {
        return data.sandbox.player;
    }
    for (const Person& person : data.sandbox.friends) {
        if (token == accessToken(person)) {
            return person;
        }
    }
    throw Refusal(Status::Unauthorized, "The access token is not valid.");
}

void checkReceipt(std::string_view receipt, std::string_view product, std::string_view transactionId) {
    if (!isTransactionId(transactionId) || receipt != fmt::format("sandbox-receipt.{}.{}", product, transactionId)) {
        throw Refusal(Status::BadRequest, "The receipt is not valid.");
    }
}

const Person* findPerson(const GameData& data, std::string_view id) {
    if (id == data.sandbox.player.id) {
        return &data.sandbox.player;
    }
    const Person* person = findAmong(data.sandbox.friends, id);
    return person != nullptr ? person : findAmong(data.sandbox.invitable, id);
}

// The person is removed by id: the player gets all the friends, and a friend gets the other
// friends with the player last.
std::vector<Person> friendsOf(const GameData& data, const Person& person) {
    std::vector<Person> friends = data.sandbox.friends;
    friends.push_back(data.sandbox.player);
    std::erase_if(friends, [&](const Person& other) { return other.id == person.id; });
    return friends;
}

void enrolFriends(Transaction& tx) {
    for (const Person& person : tx.data.sandbox.friends) {
        if (!accounts::findBySocialId(tx, person.id)) {
            accounts::createSocial(tx, person);
        }
    }
}

Account connect(Transaction& tx, const Person& person) {
    if (const auto account = accounts::findBySocialId(tx, person.id)) {
        return *account;
    }
    const std::vector<Person> friends = friendsOf(tx.data, person);
    // The first friend sends coins and the second free plays; with a single friend only the coins
    // arrive. An account made by enrolFriends is found above and gets neither.
    for (std::size_t i = 0; i < std::min(friends.size(), std::size(WELCOME_GIFTS)); ++i) {
        gifts::send(tx, {.sender = friends[i].id, .recipient = person.id, .kind = std::string(WELCOME_GIFTS[i])});
    }
    return accounts::createSocial(tx, person);
}

Id deliver(Transaction& tx, const AppRequest& request) {
    // This has to be asked before the send, or the new request would count itself. A plain
    // invitation within the past day also uses up the answer, but a shared bonus does not.
    const bool firstToday = std::ranges::count(gifts::recentRecipients(tx, request.sender), request.recipient) == 0;
    const Id id = gifts::send(tx, request);
    if (firstToday && request.isGift() && findAmong(tx.data.sandbox.friends, request.recipient) != nullptr) {
        // The answer goes straight to gifts::send, so it cannot set off another answer. Its
        // message is empty, which selects the usual one.
        gifts::send(tx, {.sender = request.recipient, .recipient = request.sender, .kind = request.kind});
    }
    return id;
}

}  // namespace pellamor::server::sandbox
