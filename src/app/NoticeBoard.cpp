/*
 * Polls the local server's storage report on a repeating timer and turns changes in it into
 * messages. Those wait in the list behind tellPlayer() and takeNotice(), and each check puts up at
 * most one, when no alert is showing. Without a local server only the showing part runs.
 */
#include "app/NoticeBoard.h"

#include "core/Notices.h"
#include "core/l10n/LocalizationProvider.h"
#include "platform/Runtime.h"
#include "scenes/display/AlertDialog.h"
#include "server/GameServer.h"

namespace pellamor {
namespace {

constexpr double CHECK_SECONDS = 0.25;

std::string textOf(std::string_view key, TextArguments arguments = {}) {
    return LocalizationProvider::getDynamicString(LocalizationProvider::getLocalizedString(key), arguments);
}

}  // namespace

NoticeBoard::NoticeBoard(server::GameServer* server, bool isFirstStart)
    : _server(server), _isDamageToTell(server && isFirstStart) {
    DelayedCall(Runtime::current().timers(), lifeline(), CHECK_SECONDS, [this] { check(); }).repeatForever();
}

void NoticeBoard::check() {
    // From the first check on, once the log has its files.
    if (std::exchange(_isDamageToTell, false)) {
        if (const std::filesystem::path copy = _server->storage().damagedCopy; !copy.empty()) {
            tellPlayer(textOf("records_damaged", {copy.string()}));
        }
    }
    watchServer();
    showNext();
}

void NoticeBoard::watchServer() {
    if (!_server) {
        return;
    }
    const server::StorageReport storage = _server->storage();
    // Stores the new state and compares it with the old one in a single step, so a lasting fault
    // is told once and not at each check. The fields start as saved and not held, so trouble
    // already there at the first check counts as a change.
    if (storage.isSaved != std::exchange(_wasSaved, storage.isSaved)) {
        tellPlayer(textOf(storage.isSaved ? "coins_saved_again" : "coins_not_saved"));
    }
    if (storage.isHeld != std::exchange(_wasHeld, storage.isHeld)) {
        tellPlayer(textOf(storage.isHeld ? "records_held" : "records_let_go"));
    }
}

void NoticeBoard::showNext() {
    const auto* alert = Runtime::current().find<AlertDialog>();
    if (alert && alert->isShowing()) {
        // Emptying _shown along with this keeps the next check from listing the same message
        // again.
        if (_shown && alert->message() != *_shown) {
            // Another message took its place before the player had read it.
            tellPlayer(*std::exchange(_shown, std::nullopt));
        }
        return;
    }
    _shown = takeNotice();
    if (_shown) {
        AlertDialog::getInstance().setMessage(*_shown, guard([this] { _shown.reset(); }));
    }
}

}  // namespace pellamor
