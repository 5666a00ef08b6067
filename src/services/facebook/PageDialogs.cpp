/*
 * Switches full screen off unless the configuration is mobile, where it does nothing.
 */
#include "services/facebook/PageDialogs.h"

#include "core/Config.h"
#include "platform/shell/Window.h"

namespace pellamor {

void leaveFullScreenOnWeb() {
    if (!config().isMobile) {
        Window::instance().setFullScreen(false);
    }
}

}  // namespace pellamor
