/*
 * Answers the page's function calls by name. Buying coins is handled here as a simulated payment,
 * and other names go to the Facebook provider with their JSON arguments converted. Callbacks are
 * split the same way: the payment's is kept here, the rest are registered with the provider.
 */
#include "services/facebook/SandboxPage.h"

#include "core/utils/Json.h"
#include "platform/extensions/sandbox/SandboxFacebook.h"
#include "platform/log/Logger.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

constexpr Logger LOG{"SandboxPage"};
constexpr int PAYMENT_FAILED = 1383005;

// Gives the provider a list of ids, an integer or a string. An array or number that does not
// convert becomes an empty list or 0, and values of other kinds that do not convert become an
// empty string.
BridgeArgument fromApp(const Json& argument) {
    if (argument.is_array()) {
        return json::as<FriendIds>(argument).value_or(FriendIds());
    }
    if (argument.is_number()) {
        return json::as<std::int64_t>(argument).value_or(0);
    }
    return json::as<std::string>(argument).value_or("");
}

Json paymentError(int code, std::string_view message) {
    return {{"error_code", code}, {"error_message", message}};
}

}  // namespace

Json SandboxPage::call(std::string_view name, const Json& arguments) {
    if (name == fb::BUY_COIN.name) {
        buyCoin(arguments.empty() ? 0 : json::as<std::int64_t>(arguments.front()).value_or(0));
    } else if (_facebook->hasOwnProperty(name)) {
        BridgeArguments converted;
        std::ranges::transform(json::elements(arguments), std::back_inserter(converted), fromApp);
        const std::any result = _facebook->invoke(name, converted);
        // Only a bool, such as isLogged's, is returned directly. Other operations yield null here,
        // as does an unknown name.
        if (const auto* flag = std::any_cast<bool>(&result)) {
            return *flag;
        }
    } else {
        LOG.warn("The page has no function {0}", name);
    }
    return nullptr;
}

void SandboxPage::addCallback(std::string_view name, Function function) {
    if (name == fb::BUY_COINS_RESPONSE.name) {
        _onPayment = std::move(function);
    } else {
        _facebook->addCallback(name, std::move(function));
    }
}

void SandboxPage::buyCoin(std::int64_t amount) {
    if (cancels() || fails()) {
        // A cancellation takes precedence when the outcome is both cancelled and failed.
        const Json error = cancels() ? paymentError(PaymentAnswer::CANCELLED, "The payment was cancelled.")
                                     : paymentError(PAYMENT_FAILED, "The payment was declined.");
        post([this, error] { callIfSet(_onPayment, error); });
        return;
    }
    const GraphRequest payment{"me/payments", "POST", {{"amount", std::to_string(amount)}}};
    SandboxFacebook::install().graphRequest(*this, payment, [this](const FacebookResult& result) {
        // An answer that is not a JSON object, unreadable text included, is reported as a failed
        // payment, so the callback receives an object either way.
        const Json paid = json::parseOrNull(result.data);
        callIfSet(_onPayment,
                  paid.is_object() ? paid : paymentError(PAYMENT_FAILED, "The payment did not go through."));
    });
}

}  // namespace pellamor
