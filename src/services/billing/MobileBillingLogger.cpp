/*
 * Remembers one user id in a shared service record and posts each mobile payment to the server
 * under that id, packed as JSON text into a single form field.
 */
#include "services/billing/MobileBillingLogger.h"

#include "core/AppState.h"
#include "core/utils/Json.h"
#include "platform/Runtime.h"
#include "services/net/NetLoader.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

// The id stays 0 until setIduser is called, so a payment logged before that is posted under 0.
struct Payer {
    std::uint32_t id = 0;
};

}  // namespace

std::uint32_t MobileBillingLogger::iduser() {
    return service<Payer>().id;
}

void MobileBillingLogger::setIduser(std::uint32_t id) {
    service<Payer>().id = id;
}

void MobileBillingLogger::logPayment(std::string_view product, std::string_view idpayment, double price) {
    const Json payment{{"iduser", iduser()},
                       {"product", product},
                       {"idpayment", idpayment},
                       {"system", isIOS() ? "ios" : "android"},
                       {"price", price}};
    NetLoader::post("payment/insertMobilePayment", {{"payment", json::write(payment)}});
}

}  // namespace pellamor
