/*
 * Sends each batch of the usage log as a POST through a `NetLoader` of its own and hands the
 * answer's text to `onAnswer`, which a failed request never reaches.
 */
#include "core/baselib/DBLogger.h"

#include "core/baselib/NetLoader.h"
#include "platform/Runtime.h"

namespace pellamor::baselib {

DBLogger& DBLogger::instance() {
    return service<DBLogger>();
}

void DBLogger::postBatch(std::string_view path, FormFields variables) {
    const auto loader = make<NetLoader>(path);
    loader->setVariables(std::move(variables));
    loader->once(NetLoader::COMPLETE, this, [](const Event& event) { onAnswer(event.data<std::string>()); });
    loader->load();
}

}  // namespace pellamor::baselib
