#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The fuzz targets. Each takes any bytes, passes over what its reader turns down, and lets escape only what would be
// a fault of the code that it drives. Each answers whether the reader took the input. The libFuzzer programs call
// them, and so does a unit test that replays the seeds and every case that has once found a fault.
namespace pellamor::fuzz {

/// A library: a zip file, or entries laid out as text (see `PackageFuzz.cpp`), built into scenes and disposed.
bool fuzzPackage(const std::uint8_t* data, std::size_t size);
/// A slot's rules, read, checked and played for some spins at several bets and lines.
bool fuzzSlotRules(const std::uint8_t* data, std::size_t size);
/// A bingo game's rules, read and played for some rounds with their extra balls.
bool fuzzBingoRules(const std::uint8_t* data, std::size_t size);
/// The server's answer to a login, read and applied to the level table, the items and a player's progression.
bool fuzzLoginAnswer(const std::uint8_t* data, std::size_t size);
/// Requests to the local server, one a line (see `ServerFuzz.cpp`), answered in the process from a fresh folder.
bool fuzzServer(const std::uint8_t* data, std::size_t size);

struct Target {
    std::string_view name;  ///< also the folder of its seeds and cases
    bool (*run)(const std::uint8_t*, std::size_t);
};

inline constexpr Target TARGETS[] = {
    {"package", fuzzPackage},   {"slot_rules", fuzzSlotRules}, {"bingo_rules", fuzzBingoRules},
    {"login", fuzzLoginAnswer}, {"server", fuzzServer},
};

}  // namespace pellamor::fuzz
