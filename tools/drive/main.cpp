/*
 * Reads the options, opens the script or falls back to standard input, and runs it in a Session
 * that prints to standard output. A standard exception from the session or the script ends the run
 * with one line on standard error, headed by the script's name, and a failing exit code.
 */
#include "drive/Commands.h"
#include "drive/Script.h"
#include "drive/Session.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    using namespace pellamor;

    drive::Settings settings;
    std::string scriptFile;
    CLI::App program("Plays Pellamor Dorere from a script, without a window.", "pellamor-drive");
    addLaunchOptions(program, settings.launch);
    program.add_option("--seed", settings.seed, "The same seed and script give the same run (1)")->type_name("N");
    program.add_option("script", scriptFile, "The script; without one, standard input")->check(CLI::ExistingFile);
    program.footer("Commands (see docs/testing.md):\n" + drive::Commands().summary());
    CLI11_PARSE(program, argc, argv);
    // Only options written on the command line are pinned, even when the value given equals the
    // default.
    for (const std::string name : {"profile", "size", "seed"}) {
        if (program.count("--" + name) > 0) {
            settings.pinned.insert(name);
        }
    }

    try {
        // Without a script the name is empty and this stream does not open, so a failed open
        // counts as an error only when a name was given.
        std::ifstream file(scriptFile);
        if (!scriptFile.empty() && !file) {
            drive::fail("cannot be read");
        }
        drive::Session session(settings, std::cout);
        drive::runScript(scriptFile.empty() ? std::cin : file, session);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", scriptFile.empty() ? "pellamor-drive" : scriptFile, error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
