#pragma once

#include <optional>
#include <string>

namespace pellamor {

/// Tells the player of a fault from outside the game, such as a damaged file or a full disk. The message goes to the
/// log at once, and is shown in the window, after any that came before it, as soon as the window can.
void tellPlayer(std::string message);

/// The oldest message that has not been shown yet, which is then taken off the list.
std::optional<std::string> takeNotice();

}  // namespace pellamor
