#pragma once

#include "pack/support/Files.h"

namespace pellamor::pack {

/// A zip file of the entries; the same bytes for the same entries.
std::string zipEntries(const Entries& entries);

Entries unzipEntries(std::string_view bytes);

}  // namespace pellamor::pack
