#include "services/net/ServerLoader.h"

#include "core/Config.h"
#include "platform/log/Logger.h"
#include "services/net/Masking.h"

namespace pellamor {
namespace {

constexpr Logger LOG{"ServerLoader"};
constexpr int FIRST_ERROR_STATUS = 400;

HttpRequest postTo(std::string_view path, bool useCache, bool useCookies) {
    HttpRequest request;
    request.url = ServerLoader::server() + std::string(path);
    request.method = HttpRequest::Method::Post;
    // A browser does not let us choose, and uses both.
    request.useCache = useCache || !config().isMobile;
    request.useCookies = useCookies || !config().isMobile;
    return request;
}

std::string_view failureName(HttpResponse::Failure failure) {
    if (failure == HttpResponse::Failure::Io) {
        return "onIOError";
    }
    return failure == HttpResponse::Failure::Security ? "onSecurityError" : "onNetworkError";
}

}  // namespace

ServerLoader::ServerLoader(std::string_view path, bool useCache, bool useCookies)
    : _loader(postTo(path, useCache, useCookies)) {
    LOG.info("{0}", url());
}

const std::string& ServerLoader::server() {
    return config().serverUrl;
}

bool ServerLoader::hasErrorStatus(const HttpResponse& response) {
    return config().isMobile && response.status >= FIRST_ERROR_STATUS;
}

void ServerLoader::send(std::string body, std::string loggedBody) {
    HttpRequest request = _loader.request();
    request.body = std::move(body);
    request.headers = _headers;
    _loader.load(*this, std::move(request),
                 [self = refTo(*this), loggedBody = std::move(loggedBody)](const HttpResponse& response) {
                     self->_status = response.failure == HttpResponse::Failure::None ? response.status : 0;
                     self->logOutcome(response, loggedBody);
                     self->onResponse(response);
                 });
}

void ServerLoader::logOutcome(const HttpResponse& response, const std::string& loggedBody) const {
    if (response.failure != HttpResponse::Failure::None) {
        LOG.debug("Request {0}", loggedBody);
        LOG.debug("{0}: {1} ({2})", failureName(response.failure), response.error, url());
        return;
    }
    if (hasErrorStatus(response)) {
        LOG.debug("Request {0}", loggedBody);
        LOG.debug("onHTTPStatus: {0}", response.status);
        LOG.debug("onHTTPResponse: {0}", response.status);
    }
    LOG.debug("Request to {0} with params '{1}' complete. Result '{2}'", url(), loggedBody, maskedText(response.body));
}

}  // namespace pellamor
