/*
 * Runs a script one top-level statement at a time, so each is parsed only once the one before it
 * has run. The reader expands variables, splits the line into words and looks up the command; a
 * command with a condition also takes the lines up to its "end" as its body. Running a statement
 * calls its action once, then its body for as long as the condition holds.
 */
#include "drive/Script.h"

#include "core/utils/Utils.h"
#include "drive/Commands.h"
#include "drive/Session.h"

#include <istream>
#include <map>

namespace pellamor::drive {
namespace {

/// A failure that already names its line.
class LineFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `command` points to what the reader's `_commands` returned, so a statement must not outlive its
// reader. `body` stays empty for a command without a condition.
struct Statement {
    int line;
    const Commands::Command* command;
    Arguments arguments;
    std::vector<Statement> body;
};

template <class Work>
auto atLine(int line, Work work) {
    try {
        return work();
    } catch (const LineFailure&) {
        // The innermost line wins: a failure inside a block keeps its own number, not that of the
        // line that opened the block.
        throw;
    } catch (const std::exception& error) {
        throw LineFailure(fmt::format("line {}: {}", line, describeException(error)));
    }
}

/// Takes the text in double quotes that `rest` begins with. A backslash escapes a character; \n is a line break.
std::string takeQuoted(std::string_view& rest) {
    std::string word;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return word;
        }
        const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
        i += escaped ? 1 : 0;
        word += escaped && rest[i] == 'n' ? '\n' : rest[i];
    }
    fail("a quote is not closed");
}

std::vector<std::string> splitWords(std::string_view rest) {
    constexpr std::string_view BLANKS = " \t\r";
    std::vector<std::string> words;
    while (true) {
        // With only blanks left the search gives npos, which `min` turns into the length, so
        // `rest` becomes empty and the loop ends.
        rest.remove_prefix(std::min(rest.find_first_not_of(BLANKS), rest.size()));
        if (rest.empty() || rest.front() == '#') {
            return words;
        }
        if (rest.front() == '"') {
            words.push_back(takeQuoted(rest));
        } else {
            rest.remove_prefix(words.emplace_back(rest.substr(0, rest.find_first_of(BLANKS))).size());
        }
    }
}

class Reader {
public:
    explicit Reader(std::istream& script) : _script(script) {}

    int line() const { return _line; }

    /// Nothing at the end of the script or, inside the block opened at that line, at its "end".
    std::optional<Statement> next(int blockLine = 0) {
        for (std::string text; std::getline(_script, text);) {
            // Variables are replaced before the split, so a value with a blank in it becomes two
            // words unless the line puts it in quotes.
            const auto words = atLine(++_line, [&] { return splitWords(expanded(text)); });
            if (blockLine != 0 && words == std::vector<std::string>{"end"}) {
                return std::nullopt;
            }
            // Takes effect on reading: inside a block it counts once, before the first pass, and
            // it holds after the block too.
            if (words.size() == 3 && words[0] == "let") {
                _variables["$" + words[1]] = words[2];
            } else if (!words.empty()) {
                return atLine(_line, [&] { return statementOf(words); });
            }
        }
        if (blockLine != 0) {
            throw LineFailure(fmt::format("line {}: this block has no 'end'", blockLine));
        }
        return std::nullopt;
    }

private:
    std::string expanded(std::string text) const {
        for (const auto& [name, value] : _variables) {
            replaceAll(text, name, value);
        }
        return text;
    }

    Statement statementOf(const std::vector<std::string>& words) {
        Statement statement{_line, &_commands.find(words.front(), words.size() - 1),
                            Arguments(std::vector(words.begin() + 1, words.end()))};
        if (statement.command->condition) {
            while (auto inner = next(statement.line)) {
                statement.body.push_back(*std::move(inner));
            }
        }
        return statement;
    }

    std::istream& _script;
    Commands _commands;
    std::map<std::string, std::string, std::greater<>> _variables;  // a name comes before those that it begins with
    int _line = 0;
};

void run(const Statement& statement, Session& session) {
    atLine(statement.line, [&] {
        const Commands::Command& command = *statement.command;
        if (command.action) {
            command.action(session, statement.arguments);
        }
        // The condition gets the number of finished passes: `repeat 2` sees 0, 1 and 2, and stops
        // at 2.
        for (int runs = 0; command.condition && command.condition(session, statement.arguments, runs); ++runs) {
            for (const Statement& inner : statement.body) {
                run(inner, session);
            }
        }
        session.errors().check();
    });
}

}  // namespace

int runLines(std::istream& script, Session& session) {
    Reader reader(script);
    while (const auto statement = reader.next()) {
        run(*statement, session);
    }
    return reader.line();
}

void runScript(std::istream& script, Session& session) {
    // The lines run while this argument is worked out, so their failures carry their own numbers;
    // only what goes wrong in quitting is put down to the last line. Expected errors are checked
    // last, since quitting may still log one.
    atLine(runLines(script, session), [&] {
        session.quit();
        session.errors().check();
        session.errors().checkExpectedCame();
    });
}

}  // namespace pellamor::drive
