#pragma once

#include "platform/extensions/HostingPage.h"
#include "platform/extensions/sandbox/Sandbox.h"
#include "services/facebook/FacebookMobile.h"

namespace pellamor {

/// The hosting page of the web profile. Its Facebook is the sandbox's, reached as a device would reach it, and its
/// payments charge nothing. Its own outcome is that of the payments.
class SandboxPage : public Sandbox<SandboxPage, HostingPage> {
public:
    nlohmann::json call(std::string_view name, const nlohmann::json& arguments) override;
    void addCallback(std::string_view name, Function function) override;

private:
    void buyCoin(std::int64_t amount);

    Ref<FacebookMobile> _facebook = make<FacebookMobile>();
    Function _onPayment;
};

}  // namespace pellamor
