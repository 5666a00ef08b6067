#include "core/bag/Bag.h"

#include "platform/Runtime.h"
#include "platform/storage/PersistentStore.h"

namespace pellamor {
namespace {

/// Read from its file on first use.
struct Bag : PersistentStore {
    Bag() : PersistentStore("BAG") {}
};

/// A write that fails is logged by the store, and the change holds for the rest of the run.
void flushBag() {
    service<Bag>().flush();
}

}  // namespace

std::optional<std::string> getBag(std::string_view id) {
    return service<Bag>().get(id);
}

bool setBag(std::string_view id, std::optional<std::string> data, bool overwrite) {
    Bag& bag = service<Bag>();
    if (!overwrite && bag.get(id)) {
        return false;
    }
    if (data) {
        bag.set(std::string(id), *std::move(data));
    } else {
        bag.erase(id);
    }
    flushBag();
    return true;
}

}  // namespace pellamor
