#pragma once

#include <string_view>

namespace pellamor {

/// Each of these popups plays it when it is built, and brings it along in its library.
inline constexpr std::string_view OPEN_POPUP_SOUND = "open_popup_snd";

}  // namespace pellamor
