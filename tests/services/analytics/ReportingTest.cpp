/*
 * Checks which reporting services receive events on each kind of device, and when a device gets
 * its push tags. The sandbox services write what they receive to the log, which the analytics test
 * reads back after each change of profile or support.
 */
#include "core/AppState.h"
#include "platform/extensions/sandbox/SandboxAnalytics.h"
#include "platform/extensions/sandbox/SandboxPush.h"
#include "platform/shell/Application.h"
#include "services/Sandboxes.h"
#include "services/analytics/MobileAnalytics.h"
#include "services/notifications/PushNotifications.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace pellamor {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class Reporting : public RuntimeTest {
protected:
    Reporting() { installSandboxes(); }

    // Clears the log first, so the result holds only the lines of these three calls.
    std::string report() {
        logged->all.clear();
        Analytics::trackEvent("User", "Login", 1);
        Analytics::trackSegmentation("player");
        Analytics::trackView("Lobby");
        return logged->all;
    }
};

TEST_F(Reporting, ReachesTheServicesThatTheDeviceHas) {
    // Nothing is reported until the services are initialized.
    EXPECT_EQ(report(), "");

    MobileAnalytics::initialize();
    EXPECT_THAT(report(), AllOf(HasSubstr("Tracker: event User / Login /  / 1"), HasSubstr("Tracker: view Lobby"),
                                Not(HasSubstr("Attribution"))));

    // The services are chosen during initialize, so a new profile counts only after another call.
    // Android adds the attribution service.
    Application::instance().setProfile(Profile::Android);
    MobileAnalytics::initialize();
    EXPECT_THAT(report(), AllOf(HasSubstr(R"(Attribution: Login {"action":"Login","category":"User","value":1})"),
                                HasSubstr(R"(Attribution: conversion {"category":"conversion","event":"player"})")));

    SandboxAnalytics::install().setSupported(false);
    MobileAnalytics::initialize();
    EXPECT_THAT(report(), AllOf(HasSubstr("is not supported in this platform"), Not(HasSubstr("Sandbox"))));
}

TEST_F(Reporting, PushTagsTheDeviceOnceItIsRegistered) {
    SandboxPush& push = SandboxPush::install();
    // Success comes last because the check at the top of each pass shows that the outcomes before
    // it left no tags.
    for (const auto outcome : {SandboxOutcome::Cancel, SandboxOutcome::Fail, SandboxOutcome::Succeed}) {
        EXPECT_TRUE(push.tags().empty());
        push.setOutcome(outcome);
        PushNotifications::start();
        runtime.step();
    }
    EXPECT_THAT(takeErrors(), HasSubstr("Token registered failed: 1 - "));

    push.setSupported(false);
    PushNotifications::setTags({{"fblogged", true}});
    EXPECT_THAT(takeErrors(), HasSubstr("not supported"));
    // The tags from the registration remain; the refused one was not added.
    EXPECT_EQ(push.tags(), (PushTags{{"appVersion", getAppVersion()}}));
}

}  // namespace
}  // namespace pellamor
