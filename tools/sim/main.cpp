/*
 * Reads the command line, parses the rules file, runs either the bingo or the slot simulation on
 * it, and prints the resulting tally as JSON on stdout.
 */
#include "platform/log/Logger.h"
#include "platform/storage/Files.h"
#include "sim/BingoSim.h"
#include "sim/SlotSim.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

int main(int argc, char** argv) {
    using namespace pellamor;

    std::string file;
    std::int64_t rounds = 1'000'000;
    std::uint64_t seed = 1;
    // Stays 0 only when `--lines` is absent, since the option's check rejects an explicit 0.
    int lines = 0;
    int bet = 1;
    CLI::App command("Plays rounds through a game's real maths and prints what they return.", "pellamor-sim");
    command.add_option("MATH", file, "The game's math.json")->required()->check(CLI::ExistingFile);
    command.add_option("--rounds", rounds, "How many rounds to play")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    command.add_option("--seed", seed, "The same seed gives the same rounds")->capture_default_str();
    command.add_option("--lines", lines, "A slot's lines in play; all of them when not given")
        ->check(CLI::PositiveNumber);
    command.add_option("--bet", bet, "A slot's bet per line")->check(CLI::PositiveNumber)->capture_default_str();
    // Returns from main on bad arguments or `--help`, so the code below sees only checked values.
    CLI11_PARSE(command, argc, argv);

    try {
        const Json rules = json::parse(readFile(file).value_or(""));
        // The `patterns` key alone picks bingo, where `--lines` and `--bet` are accepted but have
        // no effect.
        const sim::Tally tally = json::has(rules, "patterns") ? sim::simulateBingo(rules, rounds, seed)
                                                              : sim::simulateSlot(rules, rounds, seed, lines, bet);
        fmt::print("{}\n", tally.report());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", file, describeException(error));
        return 1;
    }
}
