#include "services/net/ServerCall.h"

#include "platform/log/Logger.h"
#include "services/net/JsonLoader.h"
#include "services/net/NetLoader.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

constexpr Logger LOG{"ServerCall"};

Json answerOf(const Event& event) {
    if (const auto* text = event.findData<std::string>()) {
        return json::parseOrNull(*text);
    }
    const auto* parsed = event.findData<Json>();
    return parsed ? *parsed : Json();
}

/// What to do about the outcome of a request.
Callback judge(const Event& event, const AnswerReader& reader, const OnFailure& onFailed) {
    const auto& loader = *event.targetAs<ServerLoader>();
    const Json answer = answerOf(event);
    const bool isComplete = event.type() == ServerLoader::COMPLETE;
    const bool isSuccess = json::get(answer, "success", false);
    if (isComplete && isSuccess) {
        try {
            return reader(answer);
        } catch (const JsonError& error) {
            LOG.warn("Cannot use the answer of {0}: {1}", loader.url(), error.what());
        }
    }
    const auto* transportError = event.findData<JsonLoaderError>();
    const auto* text = event.findData<std::string>();
    const RequestFailure failure{isComplete && answer.is_object() && !isSuccess, json::get(answer, "error", ""),
                                 loader.status(), transportError ? transportError->errorId : 0,
                                 text               ? *text
                                 : answer.is_null() ? ""
                                                    : json::write(answer)};
    return [onFailed, failure] { callIfSet(onFailed, failure); };
}

void listen(ServerLoader& loader, const Owner& owner, AnswerReader reader, OnFailure onFailed) {
    const auto onOutcome = [reader = std::move(reader), onFailed = std::move(onFailed)](const Event& event) {
        callIfSet(judge(event, reader, onFailed));
    };
    loader.on(ServerLoader::COMPLETE, &owner, onOutcome);
    loader.on(ServerLoader::ERROR, &owner, onOutcome);
}

}  // namespace

void postForm(const Owner& owner, std::string_view path, FormFields fields, AnswerReader reader, OnFailure onFailed) {
    const auto loader = make<NetLoader>(path);
    loader->setVariables(std::move(fields));
    listen(*loader, owner, std::move(reader), std::move(onFailed));
    loader->load();
}

void postJson(const Owner& owner, std::string_view path, const Json& body, AnswerReader reader, OnFailure onFailed) {
    const auto loader = make<JsonLoader>(path);
    loader->setData(body);
    listen(*loader, owner, std::move(reader), std::move(onFailed));
    loader->load();
}

}  // namespace pellamor
