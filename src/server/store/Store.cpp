#include "server/store/Store.h"

#include "server/utils/Secrets.h"

namespace pellamor::server {
namespace {

/// Grows with every secret that the database keeps: guests and purchases are never deleted, and of the sessions the
/// newest stays.
std::uint64_t secretsKept(Database& db) {
    return db
        .row("SELECT (SELECT count(*) FROM guests) + (SELECT count(*) FROM purchases)"
             " + (SELECT coalesce(max(id), 0) FROM sessions)")
        ->integer(0);
}

}  // namespace

std::string Transaction::newSecret() const {
    return seededSecrets ? server::newSecret(*seededSecrets) : server::newSecret();
}

Store::Store(const ServerOptions& options)
    : _data(GameData::load(options)), _db(options.dataFolder), _random(options.seed.value_or(std::random_device()())),
      _clock(options.clock) {
    if (options.seed) {
        // A later server on the same database draws other secrets than the earlier one, which it must not meet again.
        std::seed_seq seeds{*options.seed, secretsKept(_db)};
        _secrets.emplace(seeds);
    }
}

void Store::transact(const std::function<void(Transaction&)>& work) {
    const auto now = std::chrono::floor<std::chrono::seconds>(_clock().time_since_epoch());

    const std::scoped_lock lock(_mutex);
    Transaction transaction{_db, _data, _random, now.count(), _secrets ? &*_secrets : nullptr};
    _db.transact([&] { work(transaction); });
}

}  // namespace pellamor::server
