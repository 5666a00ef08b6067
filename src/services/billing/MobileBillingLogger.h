#pragma once

#include <cstdint>
#include <string_view>

namespace pellamor {

/// Writes mobile payments to the server's log.
class MobileBillingLogger {
public:
    MobileBillingLogger() = delete;

    static std::uint32_t iduser();
    static void setIduser(std::uint32_t id);

    static void logPayment(std::string_view product, std::string_view idpayment, double price);
};

}  // namespace pellamor
