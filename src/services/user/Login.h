#pragma once

#include "platform/http/Url.h"
#include "services/user/DatabaseUser.h"
#include "services/user/LoginAnswer.h"

namespace pellamor {

/// One login, from its first request through the question of merging to the answer that counts.
class Login : public Owner {
public:
    using Apply = std::function<void(const LoginAnswer& answer, bool merged)>;

    Login(std::string accessToken, std::string guestId, MergePrompt prompt, Apply apply, Callback onGivenUp);

    /// `onEnded` is called once, however it ends: applied, given up or cancelled.
    void start(Callback onEnded);
    void cancel();

private:
    enum class Step { First, Merge, Guest, Facebook };

    void send(Step step);
    FormFields fieldsOf(Step step) const;
    void onAnswer(Step step, const std::string& text);
    void onError(Step step);
    void checkMerge();
    void choose(std::optional<Step> step);
    void retryOrGiveUp(Step step);
    void finish(const LoginAnswer& answer, bool merged);

    std::string _accessToken;
    std::string _guestId;
    MergePrompt _prompt;
    Apply _apply;
    Callback _onGivenUp;
    Callback _onEnded;
    LoginAnswer _firstAnswer;
    bool _hasChosen = false;
    int _failures = 0;
};

}  // namespace pellamor
