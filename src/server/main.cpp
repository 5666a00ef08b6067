/*
 * Turns the command line into server options, runs the server until SIGINT or SIGTERM arrives, and
 * reports an exception as an error line and a failing exit code. Once the server is up, the main
 * thread only waits, and the server is destroyed when that wait ends.
 */
#include "server/GameServer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdlib>

namespace {

using namespace pellamor::server;

constexpr int DEFAULT_PORT = 8470;
constexpr int HIGHEST_PORT = 65535;

std::filesystem::path defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts: /srv/data gives /srv/data/pellamor-server, while a relative
    // one falls through to HOME.
    if (dataHome != nullptr && *dataHome == '/') {
        return std::filesystem::path(dataHome) / "pellamor-server";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local/share/pellamor-server";
}

void printLine(Severity severity, const std::string& line) {
    std::FILE* stream = severity == Severity::Info ? stdout : stderr;
    std::fputs((line + '\n').c_str(), stream);
    // Flushed at once, because stdout holds lines back when it goes to a file or a pipe.
    std::fflush(stream);
}

void serveUntilSignalled(const ServerOptions& options) {
    // Blocked before the server starts its threads, so that only this one receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const GameServer server(options);
    printLine(Severity::Info, "Listening on " + server.url());

    int received = 0;
    // Takes the blocked signal without a handler, so the server's destructor runs as ordinary code
    // on this thread.
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    ServerOptions options{.dataFolder = defaultDataFolder(), .port = DEFAULT_PORT, .log = printLine};

    CLI::App app("The game server and asset host of Pellamor Dorere.", "pellamor-server");
    app.set_version_flag("--version", PELLAMOR_VERSION);
    app.add_option("--port", options.port, "Loopback port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, HIGHEST_PORT))
        ->capture_default_str();
    app.add_option("--data", options.dataFolder, "Folder of the database")->type_name("DIR")->capture_default_str();
    app.add_option("--content", options.contentFolders, "Folders of libraries to serve; later ones win")
        ->check(CLI::ExistingDirectory);
    // Returns from main by itself for --help, --version or bad arguments, before a server is
    // built.
    CLI11_PARSE(app, argc, argv);

    try {
        serveUntilSignalled(options);
    } catch (const std::exception& error) {
        printLine(Severity::Error, fmt::format("pellamor-server: {}", error.what()));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
