/*
 * Moves the requests forward on one curl multi handle and tells their outcomes from a repeated
 * timer call. send() appends a transfer to the list and starts what may start; moveData() lets
 * curl work, records which transfers are done and hands them to preparation; deliver() then
 * reports progress and removes what has ended or been abandoned. The order of the list is the
 * order of sending.
 */
#include "platform/http/HttpClient.h"

#include "platform/Runtime.h"
#include "platform/http/Transfer.h"

#include <algorithm>
#include <chrono>

namespace pellamor {

HttpClient::HttpClient() : _session(std::make_unique<Session>()) {
    DelayedCall(Runtime::current().timers(), lifeline(), 0, [this] { deliver(); }).repeatForever();
}

// Defined here, where Session and Transfer are complete. The transfers are declared after the
// session and so go first, as their destructors still use its multi handle.
HttpClient::~HttpClient() = default;

HttpClient& HttpClient::instance() {
    return service<HttpClient>();
}

void HttpClient::send(const Owner& owner, HttpRequest request, HttpHandlers handlers) {
    _transfers.push_back(
        std::make_unique<Transfer>(*_session, owner.lifeline(), std::move(request), std::move(handlers)));
    startTransfers();
}

void HttpClient::awaitTransfers(double seconds) {
    constexpr int POLL_MILLIS = 20;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (moveData() && std::chrono::steady_clock::now() < deadline) {
        curl_multi_poll(_session->multi, nullptr, 0, POLL_MILLIS, nullptr);
    }
}

bool HttpClient::moveData() {
    if (_transfers.empty()) {
        return false;
    }
    int count = 0;
    curl_multi_perform(_session->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_session->multi, &count)) {
        for (const auto& transfer : _transfers) {
            if (message->msg == CURLMSG_DONE && transfer->uses(message->easy_handle)) {
                // The outcome has to be recorded first, since prepare() acts only on a successful
                // one.
                transfer->end(message->data.result);
                transfer->prepare(*this);
            }
        }
    }
    startTransfers();
    return !std::ranges::all_of(_transfers, &Transfer::hasEnded);
}

void HttpClient::startTransfers() {
    for (const auto& transfer : _transfers) {
        transfer->start();
        // In this mode a request waits until those before it have ended, preparation included.
        if (_onlyWhenAwaited && !transfer->hasEnded()) {
            return;
        }
    }
}

void HttpClient::deliver() {
    // curl reads only so much in a call; at one call a frame, a large library would take seconds from the next room.
    constexpr int MAX_READS_PER_FRAME = 64;
    // Starting at 1 lets the first pass run; after that the loop goes on only while the wait,
    // which has no timeout, finds a socket ready.
    for (int reads = 1, ready = 1; !_onlyWhenAwaited && ready > 0 && moveData() && reads < MAX_READS_PER_FRAME;
         ++reads) {
        curl_multi_wait(_session->multi, nullptr, 0, 0, &ready);
    }
    // Handlers send further requests, which join the end of the list and wait for the next frame.
    std::size_t index = 0;
    for (std::size_t left = _transfers.size(); left > 0; --left) {
        _transfers[index]->tellProgress();
        if (_transfers[index]->hasEnded() || _transfers[index]->isAbandoned()) {
            // Taken out of the list before its handlers run, since a handler that sends may
            // reallocate the list. The index stays, as the next transfer has moved into this
            // place.
            const auto transfer = std::move(_transfers[index]);
            _transfers.erase(_transfers.begin() + static_cast<std::ptrdiff_t>(index));
            transfer->tellOutcome();
        } else {
            ++index;
        }
    }
}

void HttpClient::onDispose() {
    std::exchange(_transfers, {});
    Owner::onDispose();
}

}  // namespace pellamor
