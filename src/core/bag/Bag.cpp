#include "core/bag/Bag.h"

#include "core/Notices.h"
#include "core/l10n/LocalizationProvider.h"
#include "platform/Runtime.h"
#include "platform/log/Logger.h"
#include "platform/shell/Application.h"
#include "platform/storage/PersistentStore.h"

namespace pellamor {
namespace {

constexpr Logger LOG{"Bag"};

/// Read from its file on first use. The guest id also goes to a second file, since without it the account cannot be
/// reached again: a damaged bag takes it back from there.
struct Bag : Owner {
    Bag() {
        const std::optional<std::string> spareId = spare.get(GUEST_ID_KEY);
        const std::optional<std::string> guestId = values.get(GUEST_ID_KEY);
        const bool isRecovered = !guestId && spareId;
        if (isRecovered) {
            LOG.info("The guest id comes from its spare copy");
            values.set(std::string(GUEST_ID_KEY), *spareId);
            flush();
        } else if (guestId != spareId) {
            // The spare copy is newer than the bag it was added for.
            flushSpare();
        }
        if (!values.damagedCopy().empty()) {
            const std::string key = isRecovered ? "settings_damaged_account_kept" : "settings_damaged";
            tellPlayer(LocalizationProvider::getDynamicString(LocalizationProvider::getLocalizedString(key),
                                                              {values.damagedCopy().string()}));
        }
        Application::instance().on(Application::EXITING, this, [this] {
            if (isUnsaved) {
                flush();
            }
        });
    }

    /// A write that fails is logged by the store, tried again with the next change and on closing, and the change
    /// holds for the rest of the run meanwhile.
    void flush() { isUnsaved = !values.flush(); }

    void flushSpare() {
        if (const std::optional<std::string> guestId = values.get(GUEST_ID_KEY)) {
            spare.set(std::string(GUEST_ID_KEY), *guestId);
        } else {
            spare.erase(GUEST_ID_KEY);
        }
        spare.flush();
    }

    PersistentStore values{"BAG"};
    PersistentStore spare{"GUEST_ID"};
    bool isUnsaved = false;
};

}  // namespace

std::optional<std::string> getBag(std::string_view id) {
    return service<Bag>().values.get(id);
}

bool setBag(std::string_view id, std::optional<std::string> data, bool overwrite) {
    Bag& bag = service<Bag>();
    if (!overwrite && bag.values.get(id)) {
        return false;
    }
    if (data) {
        bag.values.set(std::string(id), *std::move(data));
    } else {
        bag.values.erase(id);
    }
    bag.flush();
    if (id == GUEST_ID_KEY) {
        bag.flushSpare();
    }
    return true;
}

}  // namespace pellamor
