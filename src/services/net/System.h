#pragma once

#include <string_view>

namespace pellamor {

/// The platform as the server and analytics name it: "ios", "android" or, on the web, "facebook".
std::string_view getSystem();

}  // namespace pellamor
