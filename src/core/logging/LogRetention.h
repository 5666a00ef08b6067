#pragma once

#include <cstdint>
#include <filesystem>

namespace pellamor {

inline constexpr double MEGABYTE = 1024 * 1024;

/// Deletes the app's other log files beside `current`: those a week old, then the oldest until the rest fit the limit.
void cleanOldFiles(const std::filesystem::path& current, std::int64_t nowMillis, double maxMegabytes);

}  // namespace pellamor
