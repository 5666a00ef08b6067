#pragma once

#include "server/data/GameData.h"
#include "server/store/Database.h"

#include <atomic>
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
    /// Notes tell of the faults of the database that it gets over.
    explicit Store(const ServerOptions& options, Database::Notes notes = {});
    /// Tries once more to save what the disk would not take.
    ~Store();

    /// Keeps all that the work changes, or nothing when it throws.
    void transact(const std::function<void(Transaction&)>& work);

    /// False while what the server keeps is in memory only. It tries to save it again with each request, now and then.
    bool isSaved() const { return _isSaved; }
    /// True while another program holds the database, so that the last request could not be kept.
    bool isHeld() const { return _isHeld; }
    /// Where a database found damaged at the start was put aside.
    std::filesystem::path damagedCopy() const;

private:
    std::mutex _mutex;
    GameData _data;
    Database _db;
    std::atomic<bool> _isSaved;
    std::atomic<bool> _isHeld = false;
    Seconds _lastSavingTry = 0;
    std::mt19937_64 _random;
    std::optional<std::mt19937_64> _secrets;
    Clock _clock;
};

}  // namespace pellamor::server
