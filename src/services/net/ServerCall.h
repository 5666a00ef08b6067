#pragma once

#include "core/utils/Json.h"
#include "platform/Owner.h"
#include "platform/http/Url.h"
#include "services/net/Answer.h"

// Requests whose answer is a JSON object with `success`. Each ends in exactly one of its handlers, unless the owner has
// gone: an answer without success, or one that its reader throws on, is a failure.

namespace pellamor {

/// Turns a successful answer into whatever is to be done with it. It throws a `JsonError` when it cannot.
using AnswerReader = std::function<Callback(const Json& answer)>;

void postForm(const Owner& owner, std::string_view path, FormFields fields, AnswerReader reader, OnFailure onFailed);
void postJson(const Owner& owner, std::string_view path, const Json& body, AnswerReader reader, OnFailure onFailed);

/// A reader that makes a record with `read` and hands it to `onDone`.
template <class Read, class Answer>
AnswerReader readInto(Read read, OnAnswer<Answer> onDone) {
    return [read = std::move(read), onDone = std::move(onDone)](const Json& answer) -> Callback {
        return [onDone, record = Answer(read(answer))] { callIfSet(onDone, record); };
    };
}

}  // namespace pellamor
