#pragma once

#include "core/Config.h"
#include "core/bag/Bag.h"
#include "platform/display/Stage.h"
#include "platform/shell/Application.h"
#include "scenes/display/AlertDialog.h"
#include "server/GameServer.h"
#include "server/testing/ServerProbe.h"
#include "services/Sandboxes.h"
#include "services/logger/UserLogger.h"
#include "services/net/Answer.h"
#include "services/user/DatabaseUser.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace pellamor {

/// How a typed request has ended.
template <class Answer>
struct Reply {
    OnAnswer<Answer> onDone() {
        return [this](const Answer& given) { answer = given; };
    }
    OnFailure onFailed() {
        return [this](const RequestFailure& given) { failure = given; };
    }

    std::optional<Answer> answer;
    std::optional<RequestFailure> failure;
};

/// A test of the real client classes against the real server, over HTTP, with the sandboxes behind the extensions.
class ServicesTest : public RuntimeTest {
protected:
    explicit ServicesTest(Profile profile = Profile::Ios) {
        Application::instance().setProfile(profile);
        Config settings = Config::embedded();
        settings.moveToHost(gameServer.url());
        settings.isIOS = profile == Profile::Ios;
        settings.isMobile = profile != Profile::Web;
        Config::use(std::move(settings));
        installSandboxes();
        user->setUserLoadedCallback([this] {
            ++logins;
            UserLogger::getInstance().setUserId(user->uid());
        });
    }

    /// Runs until no request is under way.
    void settle() {
        runFor(2 * Runtime::STEP);
        runUntil([] { return !HttpClient::instance().isBusy(); });
    }

    /// Logs in to a new account, and forgets the requests that took.
    server::PreparedAccount logIn(const server::AccountSetup& setup = {}) {
        server::PreparedAccount account = probe.prepareAccount(setup);
        user->load(account.accessToken, account.guestId);
        settle();
        EXPECT_EQ(user->uid(), account.id);
        probe.takeRequests();
        return account;
    }

    server::AccountReport stored() const { return probe.account(user->uid()); }

    /// Of the requests since the last call, without the account id that some end in.
    std::vector<std::string> takePaths() {
        std::vector<std::string> paths;
        for (const server::SeenRequest& request : probe.takeRequests()) {
            paths.push_back(request.path.substr(0, request.path.find_last_not_of("0123456789") + 1));
        }
        return paths;
    }

    /// Empty when none is showing.
    static std::string alert() {
        return AlertDialog::getInstance().isShowing() ? AlertDialog::getInstance().message() : "";
    }

    void closeAlert() {
        Stage::instance().descendant("ok_button").dispatch(Event::TRIGGERED);
        runUntil([] { return !AlertDialog::getInstance().isShowing(); });
    }

    static server::ServerOptions serverOptions() {
        server::ServerOptions options;
        options.seed = 1;
        options.log = [](server::Severity, const std::string& line) { Logger("server").info("{0}", line); };
        return options;
    }

    server::GameServer gameServer{serverOptions()};
    server::ServerProbe probe{gameServer};
    Ref<DatabaseUser> user = make<DatabaseUser>();
    Owner caller;
    int logins = 0;
};

}  // namespace pellamor
