#pragma once

#include "platform/events/EventDispatcher.h"
#include "services/net/CustomURLLoader.h"

namespace pellamor {

/// What `NetLoader` and `JsonLoader` share: a POST to the game server that ends in one event.
/// A loader is made with `make`, and keeps itself alive until its outcome has been dispatched.
class ServerLoader : public EventDispatcher {
public:
    static constexpr EventType COMPLETE = Event::COMPLETE;
    static constexpr EventType ERROR = Event::ERROR;

    /// The root of every path.
    static const std::string& server();

    const std::string& url() const { return _loader.url(); }
    void setHeaders(std::vector<HttpHeader> headers) { _headers = std::move(headers); }
    /// That of the last answer; 0 when none came.
    int status() const { return _status; }

protected:
    ServerLoader(std::string_view path, bool useCache, bool useCookies);

    /// `loggedBody` is the body as the log may show it.
    void send(std::string body, std::string loggedBody);
    virtual void onResponse(const HttpResponse& response) = 0;

    /// A browser hides the status from us, so there every answer counts as complete.
    static bool hasErrorStatus(const HttpResponse& response);

private:
    void logOutcome(const HttpResponse& response, const std::string& loggedBody) const;

    CustomURLLoader _loader;
    std::vector<HttpHeader> _headers;
    int _status = 0;
};

}  // namespace pellamor
