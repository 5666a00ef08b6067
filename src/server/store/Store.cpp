#include "server/store/Store.h"

#include "server/utils/Secrets.h"

namespace pellamor::server {
namespace {

/// How often a database kept in memory tries the disk again.
constexpr Seconds SAVING_RETRY_SECONDS = 5;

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

Store::Store(const ServerOptions& options, Database::Notes notes)
    : _data(GameData::load(options)), _db(options.dataFolder, std::move(notes)), _isSaved(_db.isSaved()),
      _random(options.seed.value_or(std::random_device()())), _clock(options.clock) {
    if (options.seed) {
        // A later server on the same database draws other secrets than the earlier one, which it must not meet again.
        std::seed_seq seeds{*options.seed, secretsKept(_db)};
        _secrets.emplace(seeds);
    }
}

Store::~Store() {
    _db.trySaving(true);
}

void Store::transact(const std::function<void(Transaction&)>& work) {
    const auto now = std::chrono::floor<std::chrono::seconds>(_clock().time_since_epoch());

    const std::scoped_lock lock(_mutex);
    const bool wasSaved = _db.isSaved();
    const auto afterwards = [&] {
        if (wasSaved && !_db.isSaved()) {
            // The disk has only just refused it.
            _lastSavingTry = now.count();
        } else if (!_db.isSaved() && now.count() - _lastSavingTry >= SAVING_RETRY_SECONDS) {
            _lastSavingTry = now.count();
            _db.trySaving();
        }
        _isSaved = _db.isSaved();
    };
    Transaction transaction{_db, _data, _random, now.count(), _secrets ? &*_secrets : nullptr};
    try {
        _db.transact([&] { work(transaction); });
    } catch (const DatabaseError& error) {
        _isHeld = error.isBusy();
        afterwards();
        throw;
    } catch (...) {
        afterwards();
        throw;
    }
    _isHeld = false;
    afterwards();
}

std::filesystem::path Store::damagedCopy() const {
    // Set once, when the database opened.
    return _db.salvage() ? _db.salvage()->damagedCopy : std::filesystem::path();
}

}  // namespace pellamor::server
