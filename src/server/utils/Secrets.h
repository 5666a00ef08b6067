#pragma once

#include <random>
#include <string>
#include <string_view>

namespace pellamor::server {

/// 256 bits from the secure random source, in hexadecimal.
std::string newSecret();
/// 256 bits from a seeded generator, for a server whose runs have to be repeatable.
std::string newSecret(std::mt19937_64& seeded);

/// The form in which a secret is stored. Secrets are random and long, so a plain SHA-256 is enough.
std::string hashSecret(std::string_view secret);

}  // namespace pellamor::server
