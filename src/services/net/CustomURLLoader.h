#pragma once

#include "platform/http/HttpClient.h"

namespace pellamor {

/// An HTTP loader that remembers its request.
class CustomURLLoader {
public:
    explicit CustomURLLoader(HttpRequest request = {}) : _request(std::move(request)) {}

    void load(const Owner& owner, HttpRequest request, std::function<void(HttpResponse)> onDone);

    const HttpRequest& request() const { return _request; }
    const std::string& url() const { return _request.url; }
    void setUrl(std::string url) { _request.url = std::move(url); }

private:
    HttpRequest _request;
};

}  // namespace pellamor
