#include "server/store/Store.h"

namespace pellamor::server {

Store::Store(const ServerOptions& options)
    : _data(GameData::load(options)), _db(options.dataFolder), _random(options.seed.value_or(std::random_device()())),
      _clock(options.clock) {}

void Store::transact(const std::function<void(Transaction&)>& work) {
    const auto now = std::chrono::floor<std::chrono::seconds>(_clock().time_since_epoch());

    const std::scoped_lock lock(_mutex);
    Transaction transaction{_db, _data, _random, now.count()};
    _db.transact([&] { work(transaction); });
}

}  // namespace pellamor::server
