/*
 * Reads the command line, plays until the window's loop ends, and turns an exception from play()
 * into a line on stderr and a failing exit code.
 */
#include "app/Launcher.h"
#include "platform/Runtime.h"
#include "platform/audio/Audio.h"
#include "platform/log/Logger.h"
#include "platform/shell/Window.h"

#include <CLI/CLI.hpp>

namespace {

using namespace pellamor;

void printServerTrouble(server::Severity severity, const std::string& line) {
    if (severity != server::Severity::Info) {
        std::fputs(("Server: " + line + '\n').c_str(), stderr);
    }
}

void play(const LaunchOptions& options, std::vector<std::string> arguments) {
    // Declared before the runtime so that it is destroyed after it: the launcher holds the server
    // that the runtime's objects use.
    Launcher launcher(options, {.log = printServerTrouble});
    const Runtime runtime;
    // Sets the window's size and the folders before the window opens.
    launcher.prepareDevice();
    Window::instance().open(std::string(Application::name()));
    Audio::instance().openDevice();
    launcher.launch();
    Application::instance().invoke(std::move(arguments));
    Window::instance().run();
    Application::instance().exit();
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    CLI::App program("Pellamor Dorere: slots, bingo and blackjack, played for free coins.", "pellamor");
    program.set_version_flag("--version", PELLAMOR_VERSION);
    addLaunchOptions(program, options);
    // This macro returns from main itself on a bad option, and also after --help or --version, so
    // play() is not reached then.
    CLI11_PARSE(program, argc, argv);

    try {
        play(options, {argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "pellamor: {}\n", describeException(error));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
