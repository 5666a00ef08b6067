#pragma once

#include "platform/http/HttpClient.h"

#include <curl/curl.h>

namespace pellamor {

/// What all transfers of a client share: the connections and the cookies.
struct HttpClient::Session {
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    CURLM* multi;
    CURLSH* cookies;
};

/// One request, from its sending until its outcome has been told.
class HttpClient::Transfer {
public:
    Transfer(Session& session, Lifeline owner, HttpRequest request, HttpHandlers handlers);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    /// Puts it on the wire, the first time.
    void start();
    bool uses(const CURL* handle) const { return handle == _handle; }
    void end(CURLcode result);
    bool hasEnded() const { return _ended; }
    /// A download that nobody waits for any more.
    bool isAbandoned() const { return _request.method == HttpRequest::Method::Get && !_owner.isAlive(); }

    void tellProgress();
    void tellOutcome();

private:
    static std::size_t onData(const char* data, std::size_t size, std::size_t count, Transfer* self);
    void configure();

    Session& _session;
    Lifeline _owner;
    HttpRequest _request;
    HttpHandlers _handlers;
    HttpResponse _response;
    CURL* _handle;
    curl_slist* _headers = nullptr;
    std::size_t _toldBytes = 0;
    bool _started = false;
    bool _ended = false;
};

}  // namespace pellamor
