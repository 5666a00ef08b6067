#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pellamor::pack {

using Path = std::filesystem::path;

/// Contents by file or entry name.
using Entries = std::map<std::string, std::string>;

std::optional<std::string> readFile(const Path& path);

/// Replaces the file in one step, so that other processes see all of it or none. An equal file is left untouched.
void writeFile(const Path& path, std::string_view bytes);

/// A hexadecimal digest that stands for `bytes`.
std::string digest(std::string_view bytes);

}  // namespace pellamor::pack
