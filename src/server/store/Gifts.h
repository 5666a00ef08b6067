#pragma once

#include "server/store/Accounts.h"

namespace pellamor::server {

/// What one Facebook user sends another: a gift, a shared bonus or a plain invitation.
struct AppRequest {
    static constexpr std::string_view COIN = "coin";
    static constexpr std::string_view FREEPLAY = "freeplay";
    static constexpr std::string_view SHARED_BONUS = "shared_bonus";
    static constexpr std::string_view PLAIN = "plain";

    Id id = 0;
    std::string sender;
    std::string recipient;
    std::string kind;
    std::string message;  ///< when sent empty, the usual one for its kind
    Id bonus = 0;
    bool closed = false;

    bool isGift() const { return kind == COIN || kind == FREEPLAY; }
};

namespace gifts {

Id send(Transaction& tx, const AppRequest& request);

std::optional<AppRequest> find(Transaction& tx, Id id);

/// The request with which a shared bonus was offered to somebody.
std::optional<AppRequest> findOffer(Transaction& tx, std::string_view recipient, Id bonus);

/// Oldest first.
std::vector<AppRequest> waitingFor(Transaction& tx, std::string_view recipient);

/// Who has had a gift or an invitation from the sender within a day.
std::vector<std::string> recentRecipients(Transaction& tx, std::string_view sender);

void close(Transaction& tx, Id id);

/// Pays what the request carries and closes it, unless it is closed already.
void collect(Transaction& tx, Account& account, const AppRequest& request);

}  // namespace gifts
}  // namespace pellamor::server
