/*
 * Adds the checks, which look at the screen as it is and step no frames, so a script waits first
 * with a command such as `until`. Those that take a NAME go through `shown` and so fail too when
 * it is not on the screen. The two error commands only register a text with the error watch.
 */
#include "core/l10n/LocalizationProvider.h"
#include "drive/Commands.h"
#include "drive/Screen.h"
#include "drive/Session.h"
#include "platform/text/TextField.h"

namespace pellamor::drive {
namespace {

void expectText(Session&, const Arguments& arguments) {
    // The whole text has to match: a field with "Level 12" fails for "Level 1", which
    // `expect-part` would accept.
    if (const std::string text = textOf(shown(arguments[0])); text != arguments.textFrom(1)) {
        fail("'{}' shows '{}', not '{}'", arguments[0], text, arguments.textFrom(1));
    }
}

void expectPart(Session&, const Arguments& arguments) {
    if (const std::string text = textOf(shown(arguments[0])); text.find(arguments.textFrom(1)) == std::string::npos) {
        fail("'{}' shows '{}', without '{}'", arguments[0], text, arguments.textFrom(1));
    }
}

void expectLocalized(Session&, const Arguments&) {
    for (const DisplayObject* object : shownObjects()) {
        const auto* field = dynamic_cast<const TextField*>(object);
        if (field && (LocalizationProvider::isStringLocalized(field->text()) ||
                      field->text().find(LocalizationProvider::VALUE_NOTATION) != std::string::npos)) {
            fail("'{}' shows '{}'", field->path(), field->text());
        }
    }
}

}  // namespace

void addCheckCommands(Commands& commands) {
    commands.add("expect NAME TEXT...", expectText);
    commands.add("expect-part NAME TEXT...", expectPart);
    commands.add("expect-localized", expectLocalized);
    commands.add("expect-enabled NAME", [](Session&, const Arguments& arguments) {
        if (!isLive(shown(arguments[0]))) {
            fail("'{}' is disabled or covered", arguments[0]);
        }
    });
    commands.add("expect-disabled NAME", [](Session&, const Arguments& arguments) {
        // A covered button passes as well as a disabled one, but one that is not shown fails;
        // `gone` is the command for that.
        if (isLive(shown(arguments[0]))) {
            fail("'{}' takes taps", arguments[0]);
        }
    });
    commands.add("expect-error TEXT...", [](Session& session, const Arguments& arguments) {
        // Has to stand before the line that causes the error, since the log is checked after each
        // frame and statement. With `true`, the error must also have come by the script's end.
        session.errors().allow(arguments.textFrom(0), true);
    });
    commands.add("allow-error TEXT...", [](Session& session, const Arguments& arguments) {
        session.errors().allow(arguments.textFrom(0), false);
    });
}

}  // namespace pellamor::drive
