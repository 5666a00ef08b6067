#pragma once

#include "platform/Owner.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace pellamor {

inline constexpr std::size_t MAX_FILE_BYTES = 256 << 20;

/// The whole file; nothing when it is missing, unreadable or above the limit.
std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t maxBytes = MAX_FILE_BYTES);

/// As `readFile`, but the handlers run between frames: progress, if set, and then `onDone` exactly once.
void readFileLater(const Owner& owner, std::filesystem::path file,
                   std::function<void(std::optional<std::string> bytes)> onDone,
                   std::function<void(std::int64_t loaded, std::int64_t total)> onProgress = {});

enum class FileAccess { Everyone, OwnerOnly };

/// Replaces the file in one step, creating its folder: a crash leaves the old content or the new, never a mix.
/// Throws `std::system_error`.
void writeFile(const std::filesystem::path& file, std::string_view bytes, FileAccess access = FileAccess::Everyone);

}  // namespace pellamor
