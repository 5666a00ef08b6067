#pragma once

#include "core/utils/Json.h"

// What the log may show of requests and answers: everything but tokens, ids that log in, receipts and signatures.

namespace pellamor {

/// The mask, or "none" for an empty text.
std::string_view masked(std::string_view secret);

/// As JSON text, masked at any depth, also inside texts that hold JSON themselves.
std::string maskedJson(Json value);

/// Only its size when it is not JSON, since there is then no telling where its secrets are.
std::string maskedText(std::string_view text);

}  // namespace pellamor
