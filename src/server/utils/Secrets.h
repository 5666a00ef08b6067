#pragma once

#include <string>
#include <string_view>

namespace pellamor::server {

/// 256 bits from the secure random source, in hexadecimal.
std::string newSecret();

/// The form in which a secret is stored. Secrets are random and long, so a plain SHA-256 is enough.
std::string hashSecret(std::string_view secret);

}  // namespace pellamor::server
