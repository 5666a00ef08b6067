#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pellamor::server {

class GameServer;

enum class GiftKind {
    Coins,
    FreePlays,
    SharedBonus,
    Plain,  ///< a request that carries nothing
};

/// What a prepared account starts with. The defaults are those of a new player.
struct AccountSetup {
    std::optional<int> coins;
    int level = 1;
    int percentOfLevel = 0;   ///< 99 is one step short of the next level
    int watchedTutorial = 0;  ///< bit set; ALL_TUTORIALS for none to show
    int freeplays = 0;
    bool facebook = false;       ///< the sandbox player's account, in place of a guest's
    bool dailyBonus = true;      ///< false: today's is already collected
    int missedDailyBonuses = 0;  ///< uncollected bonuses of the days before
    int hourlyStep = 0;          ///< 5 is the mega wheel
    int hourlySecondsLeft = 0;
    std::map<int, int> items;     ///< quantities by item id
    std::vector<GiftKind> gifts;  ///< waiting, from the sample friends; needs `facebook`

    static constexpr int ALL_TUTORIALS = 63;
};

/// What a client logs in with: the guest id for the bag's "uuid", or else the access token.
struct PreparedAccount {
    std::int64_t id = 0;
    std::string guestId;
    std::string accessToken;
};

struct LoggedRound {
    int gameId = 0;
    std::int64_t stake = 0;
    std::int64_t win = 0;
    std::int64_t coinsStart = 0;
    std::int64_t coinsEnd = 0;
    std::string record;  ///< the whole record, as JSON
};

struct AccountReport {
    std::string name;
    std::int64_t coins = 0;
    std::int64_t coinsCollected = 0;
    std::int64_t coinsBought = 0;
    /// What the server itself has paid in and taken out since the probe came: collected bonuses and gifts, redeemed
    /// purchases, less the items bought. Gifts that were declined count as collected.
    std::int64_t credits = 0;
    int freeplaysGiven = 0;  ///< by collected gifts, in the same way
    int level = 0;
    std::int64_t xp = 0;
    int watchedTutorial = 0;
    int freeplays = 0;
    std::map<int, int> items;
    std::vector<LoggedRound> rounds;
    std::vector<std::string> actions;  ///< each as JSON
};

struct SeenRequest {
    std::string path;                           ///< without the leading slash and the query
    std::map<std::string, std::string> fields;  ///< unmasked; members of a JSON body that are not text, as JSON
    int status = 0;                             ///< 0 when no answer was given
};

enum class Fault {
    Off,
    Drop,        ///< the connection closes and the request is not handled
    Status500,   ///< not handled
    Garbage,     ///< status 200 with a body that is neither JSON nor a library; not handled
    LoseAnswer,  ///< handled, and then the connection closes without the answer
};

/// A test's way behind the scenes of a server in the same process. None of this is reachable over HTTP.
/// One probe at a time, and the server must outlive it.
class ServerProbe {
public:
    explicit ServerProbe(GameServer& server);
    ~ServerProbe();

    PreparedAccount prepareAccount(const AccountSetup& setup);

    /// Throws when there is no such account.
    AccountReport account(std::int64_t id) const;

    /// The account of the latest login, or 0.
    std::int64_t lastLogin() const;

    /// The requests since the last call, downloads included, in the order in which they were answered.
    std::vector<SeenRequest> takeRequests();

    /// Applies to every path that starts with the prefix. The longest prefix wins; a leading slash is ignored.
    /// `Off` lifts the faults of that prefix and of all longer ones.
    void setFault(const std::string& prefix, Fault fault);
    /// Fails that share of all other requests, each in one of the ways above, drawn from the seed. 0 ends it. Paths
    /// that start with a spared prefix are left alone.
    void setChaos(double share, std::uint64_t seed, std::vector<std::string> spared = {});

private:
    class Wiretap;

    class ItemSpending;

    GameServer& _server;
    std::shared_ptr<Wiretap> _wiretap;
    std::shared_ptr<ItemSpending> _itemSpending;
};

}  // namespace pellamor::server
