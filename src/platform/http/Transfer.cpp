/*
 * Carries one request through curl, from its options to the handlers that hear the outcome.
 * configure() sets up the handle, start() adds it to the shared multi handle, onData() collects
 * the body and end() records the result. prepare() may then lend the answer to a background task
 * through a shared Preparing, whose done flag tells when it can be taken back. tellProgress() and
 * tellOutcome() call the owner's handlers only while the owner is alive.
 */
#include "platform/http/Transfer.h"

#include "platform/BackgroundWork.h"
#include "platform/log/Logger.h"

#include <algorithm>
#include <utility>

namespace pellamor {

namespace {

constexpr const char* SCHEMES = "http,https";
constexpr long MAX_REDIRECTS = 5;

HttpResponse::Failure failureOf(CURLcode result) {
    switch (result) {
    case CURLE_OK:
        return HttpResponse::Failure::None;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpResponse::Failure::Timeout;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
        return HttpResponse::Failure::Security;
    default:
        return HttpResponse::Failure::Io;
    }
}

std::string describe(const std::exception_ptr& fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& error) {
        return describeException(error);
    } catch (...) {
        return "an exception of an unknown kind";
    }
}

}  // namespace

HttpClient::Session::Session() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    cookies = curl_share_init();
    curl_share_setopt(cookies, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

HttpClient::Session::~Session() {
    curl_multi_cleanup(multi);
    curl_share_cleanup(cookies);
    curl_global_cleanup();
}

HttpClient::Transfer::Transfer(Session& session, Lifeline owner, HttpRequest request, HttpHandlers handlers)
    : _session(session), _owner(std::move(owner)), _request(std::move(request)), _handlers(std::move(handlers)),
      _handle(curl_easy_init()) {
    configure();
}

HttpClient::Transfer::~Transfer() {
    // The handle leaves the multi handle before it is freed, and the header list goes last because
    // curl keeps a pointer to it, not a copy.
    curl_multi_remove_handle(_session.multi, _handle);
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
}

void HttpClient::Transfer::start() {
    // The exchange turns later calls into no-ops. If curl does not accept the handle, no
    // completion message will come, so the transfer is ended here and reported as Io.
    if (!std::exchange(_started, true) && curl_multi_add_handle(_session.multi, _handle) != CURLM_OK) {
        end(CURLE_FAILED_INIT);
    }
}

void HttpClient::Transfer::configure() {
    // curl_easy_setopt is variadic and converts nothing, so each value must already have the type
    // that curl reads. That is why the numbers are written as long.
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(_handle, option, value); };
    set(CURLOPT_URL, _request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, SCHEMES);
    set(CURLOPT_REDIR_PROTOCOLS_STR, SCHEMES);
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, long{_request.timeoutSeconds});
    set(CURLOPT_LOW_SPEED_TIME, long{_request.timeoutSeconds});
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_WRITEFUNCTION, &Transfer::onData);
    set(CURLOPT_WRITEDATA, this);

    // curl reads the body in place, so _request.body must stay unchanged until the transfer is
    // over. Only a GET follows redirects: a POST answered with 302 gets that 302 as its answer.
    if (_request.method == HttpRequest::Method::Post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        set(CURLOPT_POSTFIELDS, _request.body.data());
        // An empty Expect header stops curl from announcing a large body and waiting for the
        // server's go-ahead.
        _headers = curl_slist_append(_headers, "Expect:");
    } else {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    }
    // When a reused connection breaks, curl quietly sends the request again, which a bonus must never be.
    set(CURLOPT_FORBID_REUSE, 1L);
    if (_request.useCookies) {
        set(CURLOPT_SHARE, _session.cookies);
        set(CURLOPT_COOKIEFILE, "");  // switches the cookie engine on
    }
    if (!_request.useCache) {
        _headers = curl_slist_append(_headers, "Cache-Control: no-cache");
    }
    for (const HttpHeader& header : _request.headers) {
        const std::string line = header.name + ": " + header.value;
        // A line break inside a name or value would start another header, so such a line is left
        // out and the request goes on without it.
        if (line.find_first_of("\r\n") == std::string::npos) {
            _headers = curl_slist_append(_headers, line.c_str());
        }
    }
    set(CURLOPT_HTTPHEADER, _headers);
}

std::size_t HttpClient::Transfer::onData(const char* data, std::size_t size, std::size_t count, Transfer* self) {
    std::string& body = self->_response.body;
    // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which end() words as
    // too large. With a limit of 100 and 90 bytes held, 10 more still fit and 11 do not.
    if (body.size() + size * count > self->_request.maxBytes) {
        return 0;
    }
    body.append(data, size * count);
    return size * count;
}

void HttpClient::Transfer::end(CURLcode result) {
    _ended = true;
    _response.failure = failureOf(result);
    // CURLE_OK only means that an answer arrived. A 404 comes this way too and keeps its body and
    // the failure None.
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
    } else {
        _response.error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
        _response.body.clear();
    }
}

void HttpClient::Transfer::prepare(const Owner& client) {
    if (!_handlers.prepare || !_response.isSuccess()) {
        return;
    }
    // Noted now because tellProgress() must not read the body while the background task may be
    // changing it.
    _receivedBytes = _response.body.size();
    _preparing = std::make_shared<Preparing>();
    _preparing->response = std::move(_response);
    // The task shares ownership of the answer and has its own copy of the handler, so it can
    // finish even if this transfer is destroyed meanwhile.
    BackgroundWork::instance().run(client, [preparing = _preparing, prepare = _handlers.prepare]() -> Callback {
        std::exception_ptr fault;
        try {
            prepare(preparing->response);
        } catch (...) {
            fault = std::current_exception();
            preparing->fault = describe(fault);
        }
        // Set after the response and the fault are written. The release pairs with the acquire in
        // hasEnded() and tellOutcome(), so whoever sees true also sees both.
        preparing->done.store(true, std::memory_order_release);
        if (fault) {
            std::rethrow_exception(fault);  // logged between frames
        }
        return nullptr;
    });
}

void HttpClient::Transfer::tellProgress() {
    const std::size_t loaded = _preparing ? _receivedBytes : _response.body.size();
    // Told only when more bytes have come since the last time, so an empty body causes no progress
    // call. curl gives -1 for an unknown length, which the max below turns into 0.
    if (loaded > _toldBytes && _owner.isAlive()) {
        _toldBytes = loaded;
        curl_off_t total = 0;
        curl_easy_getinfo(_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        runLogged("a progress handler", [&] {
            callIfSet(_handlers.onProgress, static_cast<std::int64_t>(loaded), std::max<std::int64_t>(total, 0));
        });
    }
}

void HttpClient::Transfer::tellOutcome() {
    // An abandoned download can get here while its preparation is still running; the answer is
    // then left alone.
    if (_preparing && _preparing->done.load(std::memory_order_acquire)) {
        _response = std::move(_preparing->response);
        // The status of the answer survives, so onStatus can still hear 200 before onDone reports
        // the failure.
        if (_preparing->fault) {
            _response = {.failure = HttpResponse::Failure::Io,
                         .error = "The answer could not be prepared: " + *_preparing->fault,
                         .status = _response.status};
        }
    }
    if (_response.status != 0 && _owner.isAlive()) {
        runLogged("a status handler", [&] { callIfSet(_handlers.onStatus, _response.status); });
    }
    // Asked again, since the status handler may have disposed the owner.
    if (_owner.isAlive()) {
        runLogged("an answer's handler", [&] { callOnce(_handlers.onDone, std::move(_response)); });
    }
}

}  // namespace pellamor
