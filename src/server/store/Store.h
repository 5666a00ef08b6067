#pragma once

#include "server/data/GameData.h"
#include "server/store/Database.h"

#include <mutex>
#include <optional>
#include <random>

namespace pellamor::server {

using Id = std::int64_t;
using Seconds = std::int64_t;

constexpr Seconds DAY = Seconds{24} * 60 * 60;

/// What work on the store has at hand. Holding one means being inside a transaction, alone.
struct Transaction {
    Database& db;
    const GameData& data;
    std::mt19937_64& random;
    Seconds now;
    /// Null unless the server is seeded.
    std::mt19937_64* seededSecrets;

    /// A guest id, a session id or a transaction id.
    std::string newSecret() const;
};

/// The server's whole state, shared between its threads.
class Store {
public:
    explicit Store(const ServerOptions& options);

    /// Keeps all that the work changes, or nothing when it throws.
    void transact(const std::function<void(Transaction&)>& work);

private:
    std::mutex _mutex;
    GameData _data;
    Database _db;
    std::mt19937_64 _random;
    std::optional<std::mt19937_64> _secrets;
    Clock _clock;
};

}  // namespace pellamor::server
