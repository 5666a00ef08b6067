#include "services/net/NetLoader.h"

#include "scenes/display/LoaderIcon.h"
#include "services/net/Masking.h"

#include <nlohmann/json.hpp>

namespace pellamor {

NetLoader::NetLoader(std::string_view path, bool useCache, bool useCookies)
    : ServerLoader(path, useCache, useCookies) {}

void NetLoader::post(std::string_view path, FormFields variables) {
    const auto loader = make<NetLoader>(path);
    loader->setVariables(std::move(variables));
    loader->load();
}

void NetLoader::post(const Owner& owner, std::string_view path, FormFields variables, OnComplete onComplete,
                     Callback onError) {
    const auto loader = make<NetLoader>(path);
    loader->setVariables(std::move(variables));
    loader->on(COMPLETE, &owner, [onComplete = std::move(onComplete)](const Event& event) {
        callIfSet(onComplete, event.data<std::string>());
    });
    loader->on(ERROR, &owner, [onError = std::move(onError)] { callIfSet(onError); });
    loader->load();
}

void NetLoader::setVariables(FormFields variables) {
    _variables = std::move(variables);
    _data.reset();
}

void NetLoader::load() {
    if (_data) {
        send(*_data, maskedText(*_data));
    } else {
        send(formEncode(_variables), maskedJson(_variables));
    }
}

void NetLoader::onResponse(const HttpResponse& response) {
    if (response.failure == HttpResponse::Failure::None) {
        dispatch(hasErrorStatus(response) ? ERROR : COMPLETE, response.body);
        return;
    }
    if (response.failure == HttpResponse::Failure::Io) {
        LoaderIcon::getInstance().finishLoading();
    }
    dispatch(ERROR);
}

}  // namespace pellamor
