#pragma once

#include "platform/extensions/PushExtension.h"
#include "platform/extensions/sandbox/Sandbox.h"

namespace pellamor {

/// A push service that keeps its tags in memory and never sends anything. With `Cancel`, the player has refused
/// notifications.
class SandboxPush : public Sandbox<SandboxPush, PushExtension> {
public:
    const PushTags& tags() const { return _tags; }

    bool areNotificationsAvailable() const override { return !cancels(); }
    void init(const std::string& appId, const std::string& senderNumber, bool autoRegister) override;

    void setTags(const PushTags& tags) override;
    void deleteTags(const std::vector<std::string>& names) override;
    void loadTags() override;

private:
    PushTags _tags;
};

}  // namespace pellamor
