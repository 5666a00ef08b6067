/*
 * Prepares a POST to the game server, sends it and dispatches the body of a successful answer.
 */
#include "core/baselib/NetLoader.h"

#include "core/Config.h"

namespace pellamor::baselib {

const std::string& NetLoader::server() {
    return config().serverUrl;
}

// The path is joined to the root as it stands, with no slash put between.
NetLoader::NetLoader(std::string_view url)
    : _request{.url = server() + std::string(url), .method = HttpRequest::Method::Post, .useCookies = true} {}

void NetLoader::setVariables(FormFields variables) {
    _variables = std::move(variables);
    _request.body = formEncode(_variables);
}

void NetLoader::load() {
    // Without this reference, a loader held only by a local, as in `DBLogger::postBatch`, would be
    // gone before its answer came.
    HttpClient::instance().send(*this, _request, {.onDone = [self = refTo(*this)](HttpResponse response) {
        if (response.isSuccess()) {
            self->dispatch(COMPLETE, std::move(response.body));
        }
    }});
}

}  // namespace pellamor::baselib
