#pragma once

#include "platform/display/Stage.h"

#include <optional>

/// What a player can see and reach on the stage. A NAME is an object's name or the end of its dotted path;
/// several, joined by "|", stand for the first of them that is shown.
namespace pellamor::drive {

/// Fails while the app is not running.
Stage& stage();

/// The object and those below it that can be seen, in drawing order.
std::vector<DisplayObject*> shownObjects(DisplayObject& top = stage());

bool hasName(const DisplayObject& object, std::string_view name);
/// Of several objects with the name, the topmost that a touch can reach, or else the topmost. Null when none is shown.
DisplayObject* findShown(std::string_view names);
/// As `findShown`, but fails when none is.
DisplayObject& shown(std::string_view names);
/// The first of the names that is live. Null when none is.
DisplayObject* findLive(std::string_view names);

/// A point where a touch lands on the object; nothing when it is covered or takes no touches.
std::optional<Point> reachablePoint(DisplayObject& object);
/// Where a player would aim: a reachable point, or else the middle.
Point aimAt(DisplayObject& object);

bool isButton(const DisplayObject& object);
/// Reachable, and not a disabled button.
bool isLive(DisplayObject& object);

/// Whether a touch on it is heard, by a listener of its own or of a container around it: a button, say, or one of the
/// picks of a bonus game, which need not be buttons.
bool takesTouches(const DisplayObject& object);

/// The buttons that a touch reaches, in drawing order.
std::vector<DisplayObject*> liveButtons();

/// The named buttons that are shown, live or not, for a failure's message.
std::string describeButtons();

/// Why none of the names is live: what covers the first that is shown, or what lies on top when none is, with the
/// live buttons; for a failure's message.
std::string whyNotLive(std::string_view names);

/// Fails when no button has been live for too long: a spinner or a popup that strands the player.
class StuckWatch {
public:
    /// Longer than any animation, bonus opening or retry that leaves the player without a button.
    static constexpr double PATIENCE = 60;

    StuckWatch();
    void check(bool anyLive);

private:
    double _liveAt;
};

/// A field's text; of anything else, the texts shown inside it, one blank apart.
std::string textOf(DisplayObject& object);

}  // namespace pellamor::drive
