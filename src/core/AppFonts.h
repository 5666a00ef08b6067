#pragma once

namespace pellamor {

/// Registers every font name that scenes and code may use, each as an alias of an installed face.
void registerAppFonts();

}  // namespace pellamor
