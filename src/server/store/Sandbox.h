#pragma once

#include "server/store/Gifts.h"

/// What Facebook and the stores would tell a server, and what the sample friends do.
namespace pellamor::server::sandbox {

std::string accessToken(const Person& person);

/// Whose token it is. Refuses one that is not valid.
const Person& checkToken(const GameData& data, std::string_view token);

/// Refuses a receipt that is not the store's for this product and transaction.
void checkReceipt(std::string_view receipt, std::string_view product, std::string_view transactionId);

const Person* findPerson(const GameData& data, std::string_view id);

/// Everybody who plays is a friend of everybody else.
std::vector<Person> friendsOf(const GameData& data, const Person& person);

/// Gives each sample friend an account, and so a place on the leaderboard.
void enrolFriends(Transaction& tx);

/// The person's account. One that has to be made finds two gifts waiting.
Account connect(Transaction& tx, const Person& person);

/// Sends a request. A sample friend answers the first gift of the day with one of the same kind.
Id deliver(Transaction& tx, const AppRequest& request);

}  // namespace pellamor::server::sandbox
