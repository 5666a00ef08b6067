#pragma once

#include <filesystem>

namespace pellamor {

/// Where the app keeps its files. The program provides the run's folders before anything is stored.
struct Folders {
    /// Under the XDG base folders.
    static Folders standard();
    /// All under one folder.
    static Folders under(const std::filesystem::path& root);

    /// Makes these the run's folders, and creates them.
    static void use(Folders folders);
    /// Throws when none were provided, so that no test writes into a player's home.
    static const Folders& instance();

    std::filesystem::path documents;
    std::filesystem::path cache;
    std::filesystem::path storage;  ///< private to the user
};

}  // namespace pellamor
