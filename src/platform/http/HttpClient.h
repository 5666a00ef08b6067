#pragma once

#include "platform/Owner.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pellamor {

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;  ///< http or https; TLS is always verified
    Method method = Method::Get;
    std::string body;  ///< travels under the form content type unless a header names another
    std::vector<HttpHeader> headers;
    /// Whether it sends and keeps the run's cookies. Only requests that ask for it ever see them.
    bool useCookies = false;
    bool useCache = true;
    /// It fails when it cannot connect, or nothing moves, for this long.
    int timeoutSeconds = 15;
    std::size_t maxBytes = 64 << 20;
};

struct HttpResponse {
    enum class Failure {
        None,  ///< an answer came, whatever its status
        Io,    ///< no connection, a broken one, or an answer that is too large
        Timeout,
        Security,  ///< a refused certificate or scheme
    };

    bool isSuccess() const { return failure == Failure::None && status < 400; }

    Failure failure = Failure::None;
    std::string error;
    int status = 0;
    std::string body;
};

struct HttpHandlers {
    /// Exactly once, between frames, unless the owner has gone.
    std::function<void(HttpResponse response)> onDone;
    /// Before `onDone`, when an answer came.
    std::function<void(int status)> onStatus;
    /// The total is 0 while it is unknown.
    std::function<void(std::int64_t loaded, std::int64_t total)> onProgress;
    /// Work on a successful answer away from the frames, as soon as it has come, which may take from it what it
    /// keeps; `onDone` is told once it is done. It must touch nothing that the frames use.
    std::function<void(HttpResponse& response)> prepare;
};

/// Sends requests side by side, without blocking the frame, also while the app is inactive.
class HttpClient : public Owner {
public:
    HttpClient();
    ~HttpClient() override;
    static HttpClient& instance();

    /// A POST goes out even if its owner is disposed meanwhile; only the handlers are dropped. A GET is abandoned.
    void send(const Owner& owner, HttpRequest request, HttpHandlers handlers);

    /// Whether any request is still waiting for its outcome to be told.
    bool isBusy() const { return !_transfers.empty(); }
    /// Blocks until every request under way has ended, or for that many real seconds. No handler runs in here:
    /// outcomes are told in the next step, in the order of sending.
    void awaitTransfers(double seconds);
    /// For play that calls `awaitTransfers` before every step: from then on requests move only in there, one at a
    /// time in the order of sending. The server meets them in that order, and each answer is told in the step after
    /// its sending, however quickly it came.
    void moveOnlyWhenAwaited() { _onlyWhenAwaited = true; }

protected:
    void onDispose() override;

private:
    struct Session;
    class Transfer;

    /// False once every transfer has ended.
    bool moveData();
    void startTransfers();
    void deliver();

    std::unique_ptr<Session> _session;
    std::vector<std::unique_ptr<Transfer>> _transfers;
    bool _onlyWhenAwaited = false;
};

}  // namespace pellamor
