#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pellamor {

/// The bag keeps texts by key from one run to the next: the guest's id, and the version of each cached library.
inline constexpr std::string_view GUEST_ID_KEY = "uuid";

std::optional<std::string> getBag(std::string_view id);

/// Stores the text, or without one removes the key, and saves at once.
/// False, with nothing changed, when the key is there and `overwrite` is not set.
bool setBag(std::string_view id, std::optional<std::string> data, bool overwrite);

/// The bag was found damaged, and the guest id could not be read back from it or from anywhere else.
bool isGuestIdLost();

/// The device's own copy of the guest's account, kept beside the spare guest id: if the server loses the account, it
/// still knows what the player had. Saved at once; after a write that failed, only as the app closes.
std::optional<std::string> getAccountCopy();
void setAccountCopy(std::string text);

}  // namespace pellamor
