/*
 * Answers questions about the running app from the runtime's services: the activation flag lives
 * in one that reader and writer share, and the platform and version come from Application.
 */
#include "core/AppState.h"

#include "platform/Runtime.h"
#include "platform/shell/Application.h"

namespace pellamor {
namespace {

struct ActivationMark {
    bool activated = true;
};

}  // namespace

bool isAppActivated() {
    return service<ActivationMark>().activated;
}

void setAppActivated(bool activated) {
    service<ActivationMark>().activated = activated;
}

bool isIOS() {
    return Application::instance().device().version.find("IOS") != std::string::npos;
}

std::string getAppVersion() {
    return Application::instance().version();
}

}  // namespace pellamor
