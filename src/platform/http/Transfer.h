#pragma once

#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <optional>
#include <string>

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
    /// Hands a successful answer to the handlers' preparation, if they have one.
    void prepare(const Owner& client);
    /// Ended, and prepared if it was to be.
    bool hasEnded() const { return _ended && (!_preparing || _preparing->done.load(std::memory_order_acquire)); }
    /// A download that nobody waits for any more.
    bool isAbandoned() const { return _request.method == HttpRequest::Method::Get && !_owner.isAlive(); }

    void tellProgress();
    void tellOutcome();

private:
    struct Preparing {
        HttpResponse response;
        /// What the preparation threw, which leaves the answer unusable: it may have taken from it already.
        std::optional<std::string> fault;
        std::atomic<bool> done = false;
    };

    static std::size_t onData(const char* data, std::size_t size, std::size_t count, Transfer* self);
    void configure();

    Session& _session;
    Lifeline _owner;
    HttpRequest _request;
    HttpHandlers _handlers;
    HttpResponse _response;
    CURL* _handle;
    curl_slist* _headers = nullptr;
    std::shared_ptr<Preparing> _preparing;  // the answer, while it is away
    std::size_t _receivedBytes = 0;
    std::size_t _toldBytes = 0;
    bool _started = false;
    bool _ended = false;
};

}  // namespace pellamor
