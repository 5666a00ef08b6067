/*
 * Turns the raw JSON answers into typed records, with defaults in place of missing fields.
 */
#include "services/facebook/FacebookMessages.h"

#include "core/utils/Json.h"

#include <nlohmann/json.hpp>

namespace pellamor::fb {

void read(const Json& answer, LoginStatus& status) {
    // Null gives isKnown = false, whereas an object without a token gives a known guest.
    status = {!answer.is_null(), json::get(json::at(answer, "authResponse"), "accessToken", "")};
}

void read(const Json& answer, FriendsAnswer& friends) {
    // On an error the list in the record is left as it was, so check hasError first.
    friends.hasError = json::has(answer, "error");
    if (!friends.hasError) {
        friends.friends = json::list(answer, "data", [](const Json& row) {
            return Friend{json::get(row, "id", ""), json::get(row, "name", ""),
                          json::get(json::at(json::at(row, "picture"), "data"), "url", "")};
        });
    }
}

void read(const Json& answer, PaymentAnswer& payment) {
    payment = {json::optional<int>(answer, "error_code"),
               json::get(answer, "error_message", json::get(answer, "error_msg", "")), json::get(answer, "status", "")};
}

}  // namespace pellamor::fb
