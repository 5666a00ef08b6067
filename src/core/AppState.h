#pragma once

#include <optional>
#include <string>

namespace pellamor {

/// True from the start; false between a deactivation and the next activation.
bool isAppActivated();
void setAppActivated(bool activated);

/// Whether the runtime's version text names iOS.
bool isIOS();

/// The version that cached libraries are stamped with, the log opens with and push tags carry.
std::string getAppVersion();

/// A text of blanks is not empty.
inline bool isNullOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

}  // namespace pellamor
