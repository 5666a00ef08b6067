#pragma once

#include "drive/Arguments.h"

#include <functional>

namespace pellamor::drive {

class Session;

/// Every command that a script can use. Each area adds its own from a file under commands/.
class Commands {
public:
    using Action = std::function<void(Session&, const Arguments&)>;
    /// Asked before each run of a block's lines, with the number of runs so far: whether to run them (again).
    using Condition = std::function<bool(Session&, const Arguments&, int runs)>;

    struct Command {
        std::string usage;
        Action action;
        Condition condition;  ///< only of a command that opens a block
    };

    Commands();

    /// The usage, such as "until NAME [SECONDS]", gives the name and how many words may follow; "..." allows any more.
    void add(const std::string& usage, Action action);
    /// A command that governs the lines up to its "end".
    void addBlock(const std::string& usage, Condition condition);

    /// Fails when there is no such command, or when it does not take that many words.
    const Command& find(const std::string& name, std::size_t wordCount) const;
    /// The usages, one to a line.
    std::string summary() const;

private:
    std::map<std::string, Command> _commands;
};

void addAppCommands(Commands& commands);
void addCheckCommands(Commands& commands);
void addFlowCommands(Commands& commands);
void addInputCommands(Commands& commands);
void addLobbyCommands(Commands& commands);
void addSceneCommands(Commands& commands);
void addScreenCommands(Commands& commands);
void addServerCommands(Commands& commands);

}  // namespace pellamor::drive
