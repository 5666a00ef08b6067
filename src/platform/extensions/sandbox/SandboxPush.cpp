/*
 * Simulates push registration and keeps tags in `_tags`, answering through events that are
 * dispatched later rather than within the call.
 */
#include "platform/extensions/sandbox/SandboxPush.h"

#include "platform/log/Logger.h"

namespace pellamor {
namespace {

constexpr Logger LOG{"SandboxPush"};

PushError unavailable() {
    return {1, "The push service is not available."};
}

}  // namespace

void SandboxPush::init(const std::string& appId, const std::string& senderNumber, bool autoRegister) {
    LOG.info("Standing in for the push application {0} of sender {1}", appId, senderNumber);
    if (!autoRegister) {
        return;
    }
    if (fails()) {
        dispatchLater(TOKEN_FAILED, unavailable());
    } else {
        // Wrapped because listeners expect a `std::string` in the event's data; a bare literal
        // would be stored as `const char*`.
        dispatchLater(TOKEN_REGISTERED, std::string("sandbox-push-token"));
    }
}

void SandboxPush::setTags(const PushTags& tags) {
    // Merges rather than replaces: setting b=3 over a=1, b=2 leaves a=1, b=3.
    for (const auto& [name, value] : tags) {
        _tags.insert_or_assign(name, value);
    }
}

void SandboxPush::deleteTags(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        _tags.erase(name);
    }
}

void SandboxPush::loadTags() {
    if (fails()) {
        dispatchLater(TAGS_FAILED, unavailable());
    } else {
        // The event carries a copy of the tags as they are now; later changes do not show in it.
        dispatchLater(TAGS_LOADED, _tags);
    }
}

}  // namespace pellamor
