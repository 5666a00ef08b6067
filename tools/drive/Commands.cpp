/*
 * Keeps a table of script commands under the first word of their usage text. The constructor has
 * each area fill it; `find` then checks a line's word count against that same usage text, so the
 * help and the check cannot drift apart.
 */
#include "drive/Commands.h"

#include <algorithm>

namespace pellamor::drive {
namespace {

std::string nameIn(const std::string& usage) {
    return usage.substr(0, usage.find(' '));
}

// Each blank in the usage stands for one word and each '[' makes one of them optional: "until NAME
// [SECONDS]" lists 2 with 1 optional, so 1 or 2 words pass. Adding `optional` on the left avoids
// an unsigned subtraction that could wrap.
bool allows(const std::string& usage, std::size_t wordCount) {
    const std::size_t listed = std::ranges::count(usage, ' ');
    const std::size_t optional = std::ranges::count(usage, '[');
    return wordCount + optional >= listed && (wordCount <= listed || usage.find("...") != std::string::npos);
}

}  // namespace

Commands::Commands() {
    addAppCommands(*this);
    addCheckCommands(*this);
    addFlowCommands(*this);
    addInputCommands(*this);
    addLobbyCommands(*this);
    addSceneCommands(*this);
    addScreenCommands(*this);
    addServerCommands(*this);
}

void Commands::add(const std::string& usage, Action action) {
    // A second command of the same name replaces the first.
    _commands[nameIn(usage)] = {.usage = usage, .action = std::move(action)};
}

void Commands::addBlock(const std::string& usage, Condition condition) {
    _commands[nameIn(usage)] = {.usage = usage, .condition = std::move(condition)};
}

const Commands::Command& Commands::find(const std::string& name, std::size_t wordCount) const {
    const auto found = _commands.find(name);
    if (found == _commands.end()) {
        fail("there is no command '{}'", name);
    }
    if (!allows(found->second.usage, wordCount)) {
        fail("usage: {}", found->second.usage);
    }
    return found->second;
}

std::string Commands::summary() const {
    std::string lines;
    for (const auto& [name, command] : _commands) {
        lines += fmt::format("  {}{}\n", command.usage, command.condition ? " ... end" : "");
    }
    return lines;
}

}  // namespace pellamor::drive
