#include "core/bag/Bag.h"

#include "core/Notices.h"
#include "core/l10n/LocalizationProvider.h"
#include "platform/Runtime.h"
#include "platform/log/Logger.h"
#include "platform/shell/Application.h"
#include "platform/storage/Files.h"
#include "platform/storage/PersistentStore.h"

#include <regex>

namespace pellamor {
namespace {

constexpr Logger LOG{"Bag"};
constexpr std::string_view ACCOUNT_COPY_KEY = "account";

/// The guest id in what is left of a damaged bag, if it can still be made out.
std::optional<std::string> findGuestId(const std::filesystem::path& damaged) {
    const std::string text = readFile(damaged).value_or("");
    const std::regex GUEST_ID(R"re("uuid"\s*:\s*"([^"\\]+)")re");
    std::smatch found;
    return std::regex_search(text, found, GUEST_ID) ? std::optional(found[1].str()) : std::nullopt;
}

/// Read from its file on first use. The guest id also goes to a second file, since without it the account cannot be
/// reached again: a damaged bag takes it back from there.
struct Bag : Owner {
    Bag() {
        std::optional<std::string> spareId = spare.get(GUEST_ID_KEY);
        const std::optional<std::string> guestId = values.get(GUEST_ID_KEY);
        // Damaged before it had a spare, or the spare damaged too: what is left of either may still show the id.
        for (const PersistentStore* store : {&values, &spare}) {
            if (!guestId && !spareId && !store->damagedCopy().empty()) {
                spareId = findGuestId(store->damagedCopy());
            }
        }
        const bool isRecovered = !guestId && spareId;
        isGuestIdLost = !guestId && !spareId && !values.damagedCopy().empty();
        if (isRecovered) {
            LOG.info("The guest id is taken back");
            values.set(std::string(GUEST_ID_KEY), *spareId);
            flush();
            flushSpare();
        } else if (guestId != spareId) {
            // A bag from before the spare was kept, or a spare that was damaged.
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
            if (isCopyUnsaved) {
                isCopyUnsaved = !spare.tryFlush();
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
    bool isGuestIdLost = false;
    /// The copy of the account changes with every save, so after a failed write it waits for the closing.
    bool isCopyUnsaved = false;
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

bool isGuestIdLost() {
    return service<Bag>().isGuestIdLost;
}

std::optional<std::string> getAccountCopy() {
    return service<Bag>().spare.get(ACCOUNT_COPY_KEY);
}

void setAccountCopy(std::string text) {
    Bag& bag = service<Bag>();
    bag.spare.set(std::string(ACCOUNT_COPY_KEY), std::move(text));
    // Not an error while the disk is full: the server's own records still hold the account.
    if (!bag.isCopyUnsaved && !bag.spare.tryFlush()) {
        LOG.warn("The copy of the account cannot be written just now");
        bag.isCopyUnsaved = true;
    }
}

}  // namespace pellamor
