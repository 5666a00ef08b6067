/*
 * Answers what a player could see and tap at this moment. A walk through the display tree lists
 * the shown objects from the bottom up; names are looked up in that list from the top down, and
 * hit tests at a few points tell whether an object is covered. An object is live when it is
 * reachable and, if it is a button, enabled. The texts for failures rest on the same tests.
 * Nothing is kept between calls except the time in `StuckWatch`, so returned pointers describe the
 * tree as it was when asked.
 */
#include "drive/Screen.h"

#include "drive/Arguments.h"
#include "platform/Runtime.h"
#include "platform/controls/SkinnedButton.h"
#include "platform/input/TouchEvent.h"
#include "platform/text/TextField.h"
#include "scenes/display/BaseButton.h"

#include <ranges>

namespace pellamor::drive {
namespace {

Rect stageArea() {
    const Size size = stage().stageSize();
    return {0, 0, size.width, size.height};
}

/// Something without a size, such as an empty container, counts as inside.
bool liesOutside(const DisplayObject& object, const Rect& area) {
    const Rect bounds = object.globalBounds();
    return !bounds.isEmpty() && bounds.intersected(area).isEmpty();
}

// A hidden object takes its whole subtree out, as the walk returns before the children. `area` is
// passed by value, so a clip narrows it for this object and what is inside it but not for its
// siblings.
void collectShown(DisplayObject& object, Rect area, std::vector<DisplayObject*>& found) {
    // A transparent button is a touch area over something else, and still takes taps.
    if (!object.visible() || (object.alpha() <= 0 && !dynamic_cast<BaseButton*>(&object))) {
        return;
    }
    const auto* container = dynamic_cast<Sprite*>(&object);
    const std::size_t ownIndex = found.size();
    // Parents go in before their children, which puts later entries on top. This entry is
    // provisional: it is taken back below if no child was kept and the object lies outside the
    // area.
    found.push_back(&object);
    if (container) {
        if (container->clipRect()) {
            // The clip is in the container's own coordinates and the bounds are global, so it has
            // to be mapped first.
            area = area.intersected(container->globalTransform().map(*container->clipRect()));
        }
        for (const Ref<DisplayObject>& child : container->children()) {
            collectShown(*child, area, found);
        }
    }
    // Measuring is dear, and a container that shows a child is shown itself.
    if (found.size() == ownIndex + 1 && liesOutside(object, area)) {
        found.pop_back();
    }
}

/// The shown objects that have one of the names: by name, and under each name from the top down.
std::vector<std::vector<DisplayObject*>> candidates(std::string_view names) {
    const std::vector<DisplayObject*> all = shownObjects();
    std::vector<std::vector<DisplayObject*>> byName;
    // The order of the names is the order of preference: "ok|close" gives the objects called "ok"
    // first and then those called "close". A name without a match keeps its empty list.
    for (const auto name : std::views::split(names, '|')) {
        const auto isMeant = [&](const DisplayObject* object) { return hasName(*object, {name.begin(), name.end()}); };
        std::ranges::copy_if(all | std::views::reverse, std::back_inserter(byName.emplace_back()), isMeant);
    }
    return byName;
}

/// Nothing for what is not a button.
std::optional<bool> enabledState(const DisplayObject& object) {
    if (const auto* button = dynamic_cast<const BaseButton*>(&object)) {
        return button->enabled();
    }
    if (const auto* button = dynamic_cast<const SkinnedButton*>(&object)) {
        return button->isEnabled();
    }
    return std::nullopt;
}

}  // namespace

Stage& stage() {
    // `exists` is asked first, so a missing runtime ends in the same message as a missing stage.
    Stage* found = Runtime::exists() ? Runtime::current().find<Stage>() : nullptr;
    if (!found) {
        fail("the app is not running");
    }
    return *found;
}

std::vector<DisplayObject*> shownObjects(DisplayObject& top) {
    std::vector<DisplayObject*> found;
    collectShown(top, stageArea(), found);
    return found;
}

bool hasName(const DisplayObject& object, std::string_view name) {
    // The first comparison settles most objects without building a path. The added dots make only
    // whole parts match: "menu.ok" fits "lobby.menu.ok", while "ok" does not fit "lobby.book".
    return !object.name().empty() && name.ends_with(object.name()) &&
           ("." + object.path()).ends_with("." + std::string(name));
}

DisplayObject* findShown(std::string_view names) {
    for (const auto& objects : candidates(names)) {
        // The first name with anything shown decides, even if all its objects are covered; later
        // names are then not tried. Among its objects a reachable one goes before the topmost.
        if (!objects.empty()) {
            const auto reachable =
                std::ranges::find_if(objects, [](auto* one) { return reachablePoint(*one).has_value(); });
            return reachable != objects.end() ? *reachable : objects.front();
        }
    }
    return nullptr;
}

DisplayObject& shown(std::string_view names) {
    DisplayObject* found = findShown(names);
    if (!found) {
        fail("'{}' is not on the screen", names);
    }
    return *found;
}

DisplayObject* findLive(std::string_view names) {
    // Unlike `findShown`, this moves on to the next name when the objects of the first are shown
    // but not live.
    for (DisplayObject* object : candidates(names) | std::views::join) {
        if (isLive(*object)) {
            return object;
        }
    }
    return nullptr;
}

std::optional<Point> reachablePoint(DisplayObject& object) {
    // Only the part on the stage is sampled, the middle first. For a part 100 wide at x = 200, the
    // points lie at 250, 220 and 280. An object that is free only between the nine points counts
    // as covered.
    const Rect area = object.globalBounds().intersected(stageArea());
    for (const float down : {0.5F, 0.2F, 0.8F}) {
        for (const float across : {0.5F, 0.2F, 0.8F}) {
            const Point point{area.x + across * area.width, area.y + down * area.height};
            if (const DisplayObject* hit = stage().hitTest(point); hit && hit->isWithin(object)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

Point aimAt(DisplayObject& object) {
    // A covered object still gets a point, the middle of its part on the stage, which lets
    // `whyNotLive` ask what lies there.
    return reachablePoint(object).value_or(object.globalBounds().intersected(stageArea()).center());
}

bool isButton(const DisplayObject& object) {
    return enabledState(object).has_value();
}

bool isLive(DisplayObject& object) {
    // What is not a button has no enabled state and counts as enabled, so reachability alone
    // decides. A disabled button is turned down before the costlier hit tests.
    return enabledState(object).value_or(true) && reachablePoint(object);
}

bool takesTouches(const DisplayObject& object) {
    // A listener on any parent counts as well, since touches on an object also reach those above
    // it in the tree.
    for (const DisplayObject* at = &object; at; at = at->parent()) {
        if (at->hasListener(TouchEvent::TOUCH)) {
            return true;
        }
    }
    return false;
}

std::string textOf(DisplayObject& object) {
    std::string text;
    // Going through the shown objects leaves out hidden and clipped fields; the rest are joined in
    // drawing order.
    for (const DisplayObject* inside : shownObjects(object)) {
        if (const auto* field = dynamic_cast<const TextField*>(inside); field && !field->text().empty()) {
            text += (text.empty() ? "" : " ") + field->text();
        }
    }
    return text;
}

std::vector<DisplayObject*> liveButtons() {
    std::vector<DisplayObject*> buttons = shownObjects();
    std::erase_if(buttons, [](DisplayObject* object) { return !isButton(*object) || !isLive(*object); });
    return buttons;
}

std::string describeButtons() {
    std::string shown;
    std::string live;
    for (DisplayObject* object : shownObjects()) {
        // Buttons without a name are left out, as a script could not ask for them.
        if (!object->name().empty() && isButton(*object)) {
            (isLive(*object) ? live : shown) += ' ' + object->path();
        }
    }
    return fmt::format("live:{}; shown:{}", live.empty() ? " none" : live, shown.empty() ? " none" : shown);
}

// Meant for names for which `findLive` gave nothing. It does not test again whether the object can
// be reached: once it is shown and not disabled, being covered is the reason left.
std::string whyNotLive(std::string_view names) {
    const auto topAt = [](Point point) {
        const DisplayObject* hit = stage().hitTest(point);
        const std::string path = hit ? hit->path() : "";
        return path.empty() ? std::string("nothing that takes touches") : "'" + path + "'";
    };
    DisplayObject* object = findShown(names);
    if (!object) {
        const Rect area = stageArea();
        return fmt::format("it is not shown; on top, at the middle of the screen, lies {}; {}", topAt(area.center()),
                           describeButtons());
    }
    if (!enabledState(*object).value_or(true)) {
        return fmt::format("'{}' is disabled", object->path());
    }
    return fmt::format("'{}' is covered by {}", object->path(), topAt(aimAt(*object)));
}

// Needs a running app. Starting at the present time grants the full patience before the first live
// button.
StuckWatch::StuckWatch() : _liveAt(Runtime::current().elapsed()) {}

void StuckWatch::check(bool anyLive) {
    const double now = Runtime::current().elapsed();
    if (anyLive) {
        _liveAt = now;
        return;
    }
    // The time is counted from the last check that saw a live button, so this has to be called
    // regularly. A failure does not reset it.
    if (now - _liveAt > PATIENCE) {
        fail("no button has been live for {:.0f} s; {}", now - _liveAt, describeButtons());
    }
}

}  // namespace pellamor::drive
