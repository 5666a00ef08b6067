#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pellamor::server {

enum class Severity { Info, Warning, Error };

using Clock = std::function<std::chrono::system_clock::time_point()>;
using LogSink = std::function<void(Severity, const std::string& line)>;

/// One game of the catalogue.
struct Game {
    std::string name;
    std::string type;  ///< "slot", "bingo" or "blackjack"
    int requiredLevel = 1;
};

/// Where the build puts the compiled libraries.
std::filesystem::path defaultContentFolder();

struct ServerOptions {
    /// Holds the database, and is made when missing. Left empty, the database lives in memory.
    std::filesystem::path dataFolder;

    /// What the asset host serves. A file in a later folder hides one of the same name in an earlier folder.
    std::vector<std::filesystem::path> contentFolders = {defaultContentFolder()};

    /// 0 takes any free port.
    int port = 0;

    /// Called from the server's threads.
    Clock clock = std::chrono::system_clock::now;

    /// Makes the prizes of bonus wheels, and guest, session and transaction ids, repeatable on a fresh database. Never
    /// for a server that players reach: its ids could be foreseen.
    std::optional<std::uint64_t> seed;

    /// A JSON merge patch over the built-in game data: objects are merged, anything else is replaced.
    std::string dataPatch;

    /// Games to append to the catalogue.
    std::vector<Game> extraGames;

    /// Called from the server's threads, one call at a time. Lines hold no secrets.
    LogSink log;
};

}  // namespace pellamor::server
