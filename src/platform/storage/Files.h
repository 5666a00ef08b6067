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

/// What a written file outlasts once `writeFile` has returned. The end of the app, by a kill or a crash, leaves it in
/// the system's cache, which costs no wait on the disk; a power cut may take it unless it waits until the disk has it.
enum class Durability { PowerCut, AppEnd };

/// Replaces the file in one step, creating its folder: a crash leaves the old content or the new, never a mix.
/// Throws `std::system_error`.
void writeFile(const std::filesystem::path& file, std::string_view bytes, FileAccess access = FileAccess::Everyone,
               Durability durability = Durability::PowerCut);

/// Removes the drafts that a `writeFile` of this file left when the app ended in the middle of it.
void removeDrafts(const std::filesystem::path& file);

}  // namespace pellamor
