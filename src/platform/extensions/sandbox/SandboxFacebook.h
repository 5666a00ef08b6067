#pragma once

#include "platform/extensions/FacebookExtension.h"
#include "platform/extensions/sandbox/Sandbox.h"
#include "platform/storage/PersistentStore.h"

#include <set>

namespace pellamor {

/// Facebook as a sample player with sample friends, whose graph the local server keeps (see docs/server.md).
/// It shows no login and asks for nothing. Once connected, it stays so from one run to the next.
class SandboxFacebook : public Sandbox<SandboxFacebook, FacebookExtension> {
public:
    static constexpr std::string_view SAMPLE_PLAYER = "100000000000001";

    void setServerUrl(std::string root) { _serverUrl = std::move(root); }
    /// Starts a session without a login, as if an earlier run had made it.
    void connectAs(std::string_view personId = SAMPLE_PLAYER);

    void init(const std::string& appId) override;
    std::string version() const override { return "sandbox"; }

    void authenticate() override;
    void logout() override;
    bool isAuthenticated() const override;
    std::string accessToken() const override;
    std::int64_t accessTokenExpiry() const override;

    bool isPermissionGranted(const std::string& permission) const override { return _granted.contains(permission); }
    void requestReadPermission(const Owner& owner, const std::string& permission,
                               std::function<void(bool granted)> onAnswer) override;

    void graphRequest(const Owner& owner, const GraphRequest& request, OnResult onResult) override;
    void showGameRequestDialog(const Owner& owner, const GameRequest& request, OnResult onResult) override;

private:
    std::string _serverUrl;
    PersistentStore _session{"FACEBOOK_SANDBOX"};
    std::set<std::string> _granted;
};

}  // namespace pellamor
