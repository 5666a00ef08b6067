/*
 * Posts the usage log's batches through NetLoader, with the one shared instance as owner of the
 * requests.
 */
#include "services/logger/DBLogger.h"

#include "platform/Runtime.h"
#include "services/net/NetLoader.h"

namespace pellamor {

DBLogger& DBLogger::instance() {
    return service<DBLogger>();
}

void DBLogger::postBatch(std::string_view path, FormFields variables) {
    NetLoader::post(*this, path, std::move(variables), onAnswer, nullptr);
}

}  // namespace pellamor
