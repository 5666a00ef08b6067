#include "app/RecordsWait.h"

#include "core/AppFonts.h"
#include "core/l10n/LocalizationProvider.h"
#include "platform/log/Logger.h"
#include "scenes/display/AlertDialog.h"

namespace pellamor {
namespace {

constexpr Logger LOG{"RecordsWait"};

}  // namespace

RecordsWait::RecordsWait(std::function<bool()> tryRecords, Callback onFree)
    : _tryRecords(std::move(tryRecords)), _onFree(std::move(onFree)) {
    // The entry, which would register them, waits too.
    registerAppFonts();
    // Once the stage is there to show it.
    post(guard(&RecordsWait::tell));
}

void RecordsWait::tell() {
    AlertDialog::getInstance().setMessage(LocalizationProvider::getLocalizedString("records_in_use"),
                                          guard(&RecordsWait::onAnswered));
}

void RecordsWait::onAnswered() {
    if (!_tryRecords()) {
        LOG.info("The game's records are still held elsewhere");
        tell();
        return;
    }
    LOG.info("The game's records are free again");
    callOnce(_onFree);
}

}  // namespace pellamor
