#pragma once

namespace pellamor {

/// The priority at which the pending save and round log leave on `Application::EXITING`. It is below the default, so
/// a game that settles its open round in an ordinary listener is in time.
inline constexpr int SEND_ON_EXIT_PRIORITY = -100;

}  // namespace pellamor
