/*
 * Holds messages for the player in one first-in, first-out queue, which `tellPlayer` fills and
 * `takeNotice` empties one message at a time.
 */
#include "core/Notices.h"

#include "platform/Runtime.h"
#include "platform/log/Logger.h"

#include <deque>

namespace pellamor {
namespace {

constexpr Logger LOG{"Notices"};

struct Notices {
    std::deque<std::string> waiting;
};

}  // namespace

void tellPlayer(std::string message) {
    // Logged before the move below, which leaves the string with unspecified content.
    LOG.warn("{0}", message);
    service<Notices>().waiting.push_back(std::move(message));
}

std::optional<std::string> takeNotice() {
    auto& waiting = service<Notices>().waiting;
    if (waiting.empty()) {
        return std::nullopt;
    }
    std::string message = std::move(waiting.front());
    waiting.pop_front();
    return message;
}

}  // namespace pellamor
