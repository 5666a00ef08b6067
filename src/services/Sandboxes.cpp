/*
 * Installs the sandbox extensions in one pass, and the hosting page's sandbox only when the
 * application runs with the web profile. The Facebook one is also handed the server URL, read from
 * the configuration at this moment.
 */
#include "services/Sandboxes.h"

#include "core/Config.h"
#include "platform/extensions/sandbox/SandboxAnalytics.h"
#include "platform/extensions/sandbox/SandboxFacebook.h"
#include "platform/extensions/sandbox/SandboxPush.h"
#include "platform/extensions/sandbox/SandboxStore.h"
#include "platform/shell/Application.h"
#include "services/facebook/SandboxPage.h"

namespace pellamor {

void installSandboxes() {
    SandboxFacebook::install().setServerUrl(config().serverUrl);
    SandboxStore::install();
    SandboxPush::install();
    SandboxAnalytics::install();
    SandboxAttribution::install();
    if (Application::instance().profile() == Profile::Web) {
        SandboxPage::install();
    }
}

}  // namespace pellamor
