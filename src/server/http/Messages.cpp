/*
 * Builds the JSON body, with success false and the reason, for a refused request.
 */
#include "server/http/Messages.h"

#include "server/utils/Fields.h"

#include <nlohmann/json.hpp>

namespace pellamor::server {

Response errorResponse(Status status, const std::string& reason) {
    return {.status = status, .body = toText({{"success", false}, {"error", reason}})};
}

}  // namespace pellamor::server
