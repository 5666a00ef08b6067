/*
 * Carries one login through its requests until an answer is applied, the login is given up or it
 * is cancelled. `send` posts a step, and `onAnswer` or `onError` decides what follows: another
 * request, the question of merging, or the end. On mobile, a first answer for both a Facebook
 * token and a guest id is held in `_firstAnswer` until `choose` settles which account goes on.
 * `finish`, `retryOrGiveUp` and `cancel` each call `_onEnded`, which frees the queue that started
 * the login.
 */
#include "services/user/Login.h"

#include "core/Config.h"
#include "platform/log/Logger.h"
#include "scenes/display/AlertDialog.h"
#include "scenes/display/LoaderIcon.h"
#include "services/analytics/Analytics.h"
#include "services/logger/UserLogger.h"
#include "services/net/Masking.h"
#include "services/net/NetLoader.h"
#include "services/net/System.h"
#include "services/user/AccountCopy.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

constexpr Logger LOG{"Login"};
constexpr int MAX_FAILURES = 2;

// Text that is not JSON, a missing or false `success` and a missing required field all give
// nullopt, so `onAnswer` treats them alike.
std::optional<LoginAnswer> readAnswer(const std::string& text) {
    const Json answer = json::parseOrNull(text);
    try {
        if (json::get(answer, "success", false)) {
            return LoginAnswer::read(answer);
        }
    } catch (const JsonError& error) {
        LOG.warn("The login answer is incomplete: {0}", error.what());
    }
    return std::nullopt;
}

}  // namespace

Login::Login(std::string accessToken, std::string guestId, MergePrompt prompt, Apply apply, Callback onGivenUp)
    : _accessToken(std::move(accessToken)), _guestId(std::move(guestId)), _prompt(std::move(prompt)),
      _apply(std::move(apply)), _onGivenUp(std::move(onGivenUp)) {}

void Login::start(Callback onEnded) {
    if (isDisposed()) {
        onEnded();
        return;
    }
    // Kept before the flush, so that a `cancel` during it can still report the end.
    _onEnded = std::move(onEnded);
    // The waiting rounds need the session that this login is about to replace.
    UserLogger::getInstance().flush(guard([this] {
        send(Step::First);
        LOG.info("Loading user: {0}, {1}", masked(_guestId), masked(_accessToken));
        Analytics::trackEvent("User", "Login", 1);
    }));
}

// Disposing comes first, so the guarded steps still waiting do nothing once the end has been
// reported.
void Login::cancel() {
    dispose();
    callOnce(_onEnded);
}

void Login::send(Step step) {
    NetLoader::post(
        *this, step == Step::Merge ? "access/merge" : "access/login", fieldsOf(step),
        [this, step](const std::string& text) { onAnswer(step, text); }, [this, step] { onError(step); });
}

// First and Merge send both the token and the guest id, Guest leaves out the token, and Facebook
// leaves out the guest id. An empty value is not sent at all.
FormFields Login::fieldsOf(Step step) const {
    FormFields fields;
    if (step != Step::Guest && !_accessToken.empty()) {
        fields["access_token"] = _accessToken;
    }
    if (step != Step::Facebook && !_guestId.empty()) {
        fields["uuid"] = _guestId;
        // Should the server's records have lost the guest's link to its account, this finds it again.
        if (const std::optional<AccountCopy> copy = AccountCopy::of(_guestId); copy && step != Step::Merge) {
            fields["account"] = std::to_string(copy->account);
        }
    }
    if (step != Step::Merge) {
        fields["system"] = getSystem();
    }
    return fields;
}

void Login::onAnswer(Step step, const std::string& text) {
    // Later steps carry out a choice already made, so their answers go straight to `finish` and
    // the player is not asked twice.
    const bool checksMerge = step == Step::First && config().isMobile;
    std::optional<LoginAnswer> answer = readAnswer(text);
    if (!answer) {
        if (checksMerge) {
            LOG.fatal("Login failed.");
        } else {
            LOG.error("Error during login: {0}", maskedText(text));
        }
        retryOrGiveUp(step);
    } else if (checksMerge && !_accessToken.empty() && !_guestId.empty()) {
        // Held because two paths still apply it: keeping the Facebook account, and a guest request
        // that fails.
        _firstAnswer = *std::move(answer);
        checkMerge();
    } else {
        finish(*answer, step == Step::Merge);
        if (step == Step::Guest) {
            Analytics::trackEvent("User", "Merge", 1);
        }
    }
}

void Login::onError(Step step) {
    // After a merge whose answer was lost, the first answer no longer holds the account's coins either.
    if (step == Step::First || step == Step::Facebook) {
        retryOrGiveUp(step);
        return;
    }
    LOG.error("Merge failed. See previous logs for further info.");
    if (step == Step::Merge) {
        // Perhaps only the answer got lost. Going on from the first one would then save over the guest's coins.
        send(Step::Facebook);
    } else {
        finish(_firstAnswer, false);
    }
}

void Login::checkMerge() {
    // One callback serves all three outcomes below: the alert's dismissal, the prompt's reject and
    // the lack of a prompt.
    const Callback keepFacebook = guard([this] { choose(std::nullopt); });
    if (!_firstAnswer.canMerge) {
        LOG.error("Cannot merge stored uuid to current facebook account. UUID: {0}", masked(_guestId));
        AlertDialog::getInstance().setMessage(
            "Please contact support.\n\nCannot merge stored uuid to current facebook account.\n\n"
            "Will continue using facebook account.",
            keepFacebook);
    } else if (_prompt) {
        _prompt(guard([this] { choose(Step::Merge); }), guard([this] { choose(Step::Guest); }), keepFacebook);
    } else {
        keepFacebook();
    }
}

void Login::choose(std::optional<Step> step) {
    // The first choice counts. A second call from the prompt would otherwise send another request
    // or apply a second answer.
    if (std::exchange(_hasChosen, true)) {
        return;
    }
    if (step) {
        send(*step);
    } else {
        finish(_firstAnswer, false);
    }
}

void Login::retryOrGiveUp(Step step) {
    // The count covers the whole login, not one step: the first failure makes 1 and sends again,
    // the second makes 2 and gives up. A First that failed once therefore leaves no retry for a
    // later Facebook step.
    if (++_failures < MAX_FAILURES) {
        send(step);
        return;
    }
    LoaderIcon::getInstance().finishLoading();
    AlertDialog::getInstance().setMessage("Problem during login, please restart the application and try again later.",
                                          _onGivenUp);
    // The queue goes on at once, while `_onGivenUp` waits for the player to dismiss the alert.
    callOnce(_onEnded);
}

void Login::finish(const LoginAnswer& answer, bool merged) {
    runLogged("applying a login", [&] { _apply(answer, merged); });
    // Comes after `_apply`, so what waits in the queue finds the record already filled.
    callOnce(_onEnded);
}

}  // namespace pellamor
