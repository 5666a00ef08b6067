#include "services/net/System.h"

#include "core/AppState.h"
#include "platform/shell/Application.h"

namespace pellamor {

std::string_view getSystem() {
    if (isIOS()) {
        return "ios";
    }
    return Application::instance().device().version.find("AND") != std::string::npos ? "android" : "facebook";
}

}  // namespace pellamor
