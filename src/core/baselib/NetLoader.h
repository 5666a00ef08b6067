#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Url.h"

namespace pellamor::baselib {

/// One POST of the in-house library. It dispatches `COMPLETE` with the answer's text; a failure tells nobody.
class NetLoader : public EventDispatcher {
public:
    static constexpr EventType COMPLETE = Event::COMPLETE;

    /// What is put in front of every path: the game server's root.
    static const std::string& server();

    explicit NetLoader(std::string_view url);

    const FormFields& variables() const { return _variables; }
    void setVariables(FormFields variables);
    void setHeaders(std::vector<HttpHeader> headers) { _request.headers = std::move(headers); }
    /// A raw body, in place of form variables.
    void setData(std::string data) { _request.body = std::move(data); }

    /// Sends the request. The loader, which must come from `make`, stays in memory until that has ended.
    void load();

private:
    HttpRequest _request;
    FormFields _variables;
};

}  // namespace pellamor::baselib
