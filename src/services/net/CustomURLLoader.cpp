#include "services/net/CustomURLLoader.h"

namespace pellamor {

void CustomURLLoader::load(const Owner& owner, HttpRequest request, std::function<void(HttpResponse)> onDone) {
    _request = std::move(request);
    HttpHandlers handlers;
    handlers.onDone = std::move(onDone);
    HttpClient::instance().send(owner, _request, std::move(handlers));
}

}  // namespace pellamor
