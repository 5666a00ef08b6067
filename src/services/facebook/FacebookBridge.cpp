/*
 * Routes named calls and answer handlers to the hosting page if the device supports one, and
 * otherwise to the single provider held by the runtime. Calls and handlers make the same choice,
 * so an answer comes back on the side that was asked.
 */
#include "services/facebook/FacebookBridge.h"

#include "core/utils/Json.h"
#include "platform/extensions/HostingPage.h"
#include "platform/log/Logger.h"
#include "services/facebook/IFacebookProvider.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

constexpr Logger LOG{"FacebookBridge"};

/// A function cannot cross over to the page, and arrives there as null.
Json toPage(const BridgeArguments& arguments) {
    Json list = Json::array();
    for (const BridgeArgument& argument : arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) {
            list.push_back(*text);
        } else if (const auto* number = std::get_if<std::int64_t>(&argument)) {
            list.push_back(*number);
        } else if (const auto* ids = std::get_if<FriendIds>(&argument)) {
            list.push_back(*ids);
        } else {
            // The null holds the place, so that the arguments after it keep their positions.
            list.push_back(nullptr);
        }
    }
    return list;
}

}  // namespace

void FacebookBridge::setProvider(Ref<IFacebookProvider> provider) {
    // A null provider is ignored, and so is a second one.
    if (provider && !FacebookBridge::provider()) {
        Runtime::current().provide(std::move(provider));
    }
}

IFacebookProvider* FacebookBridge::provider() {
    return Runtime::current().find<IFacebookProvider>();
}

std::any FacebookBridge::call(std::string_view name, const BridgeArguments& arguments) {
    if (auto* page = supportedExtension<HostingPage>()) {
        // The page's result is wrapped as Json, while a provider's result is passed on as it is,
        // so a caller has to know which type to expect.
        return std::make_any<Json>(page->call(name, toPage(arguments)));
    }
    if (!provider()) {
        LOG.error("No provider set.");
    } else if (!provider()->hasOwnProperty(name)) {
        LOG.error("Provider does not implement {0}", name);
    } else {
        return provider()->invoke(name, arguments);
    }
    return {};
}

void FacebookBridge::addCallback(std::string_view name, const Owner& owner, BridgeCallback closure) {
    BridgeCallback guarded = owner.guard(std::move(closure));
    // The provider has to be set before handlers are added: with neither page nor provider the
    // handler is dropped.
    if (auto* page = supportedExtension<HostingPage>()) {
        page->addCallback(name, std::move(guarded));
    } else if (provider()) {
        provider()->addCallback(name, std::move(guarded));
    }
}

}  // namespace pellamor
