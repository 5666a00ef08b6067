#include "services/net/JsonLoader.h"

#include "platform/Runtime.h"
#include "platform/log/Logger.h"
#include "services/net/Masking.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

constexpr Logger LOG{"JsonLoader"};
constexpr int NOT_JSON = -1;
constexpr std::string_view NOT_JSON_MESSAGE = "The answer is not JSON.";

struct Session {
    std::string id;
};

}  // namespace

JsonLoader::JsonLoader(std::string_view path, bool useCache, bool useCookies)
    : ServerLoader(path, useCache, useCookies), _data(std::make_unique<Json>(Json::object())) {}

JsonLoader::~JsonLoader() = default;

const std::string& JsonLoader::sessionId() {
    return service<Session>().id;
}

void JsonLoader::setSessionId(std::string id) {
    service<Session>().id = std::move(id);
}

void JsonLoader::post(std::string_view path, const Json& data) {
    const auto loader = make<JsonLoader>(path);
    loader->setData(data);
    loader->load();
}

void JsonLoader::post(const Owner& owner, std::string_view path, const Json& data, OnComplete onComplete,
                      OnError onError) {
    const auto loader = make<JsonLoader>(path);
    loader->setData(data);
    loader->on(COMPLETE, &owner,
               [onComplete = std::move(onComplete)](const Event& event) { callIfSet(onComplete, event.data<Json>()); });
    loader->on(ERROR, &owner, [onError = std::move(onError)](const Event& event) {
        callIfSet(onError, event.data<JsonLoaderError>());
    });
    loader->load();
}

void JsonLoader::setData(const Json& data) {
    *_data = data;
}

void JsonLoader::load() {
    data()["sessionId"] = sessionId();
    send(json::write(data()), maskedJson(data()));
}

void JsonLoader::onResponse(const HttpResponse& response) {
    if (response.failure != HttpResponse::Failure::None) {
        dispatch(ERROR, JsonLoaderError{static_cast<int>(response.failure), response.error});
    } else if (hasErrorStatus(response)) {
        dispatch(ERROR, JsonLoaderError{0, url()});
    } else if (Json answer = json::parseOrNull(response.body); answer.is_null()) {
        LOG.debug("onError: {0}", NOT_JSON_MESSAGE);
        dispatch(ERROR, JsonLoaderError{NOT_JSON, std::string(NOT_JSON_MESSAGE)});
    } else {
        dispatch(COMPLETE, std::make_any<Json>(std::move(answer)));
    }
}

}  // namespace pellamor
