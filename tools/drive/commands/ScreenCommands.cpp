/*
 * Registers the commands that report on the picture: a JSON listing of the named objects shown, a
 * PNG file and a limit on draw calls. The last two both go through the window's capture.
 */
#include "core/utils/Json.h"
#include "drive/Commands.h"
#include "drive/Screen.h"
#include "drive/Session.h"
#include "platform/shell/Window.h"
#include "platform/storage/Files.h"
#include "platform/text/TextField.h"

#include <nlohmann/json.hpp>

namespace pellamor::drive {
namespace {

// Bounds are global and rounded, so an x of 10.6 is printed as 11. Keys that do not apply are left
// out: a plain text field has `text` but no `enabled`.
Json describe(DisplayObject& object) {
    const Rect bounds = object.globalBounds();
    Json entry{{"path", object.path()},
               {"bounds",
                {std::lround(bounds.x), std::lround(bounds.y), std::lround(bounds.width), std::lround(bounds.height)}}};
    if (isButton(object) || dynamic_cast<TextField*>(&object)) {
        entry["text"] = textOf(object);
    }
    if (isButton(object)) {
        entry["enabled"] = isLive(object);
    }
    return entry;
}

void printTree(Session& session, const Arguments& arguments) {
    Json entries = Json::array();
    for (DisplayObject* object : shownObjects(arguments.size() > 0 ? shown(arguments[0]) : stage())) {
        if (!object->name().empty()) {
            entries.push_back(describe(*object));
        }
    }
    session.print(json::write(entries));
}

void takeShot(Session&, const Arguments& arguments) {
    writeFile(std::filesystem::path(PELLAMOR_SCREENS_DIR) / arguments[0], Window::instance().capture().encodePng());
}

void limitDrawCalls(Session&, const Arguments& arguments) {
    // The image is dropped; the capture is here so that the count read next belongs to a fresh
    // frame. The limit itself is allowed: with 20, a count of 20 passes and 21 fails.
    Window::instance().capture();
    if (const int calls = Window::instance().drawCalls(); calls > arguments.integer(0)) {
        fail("the frame took {} draw calls", calls);
    }
}

}  // namespace

void addScreenCommands(Commands& commands) {
    commands.add("tree [NAME]", printTree);
    commands.add("shot FILE.png", takeShot);
    commands.add("max-draw-calls N", limitDrawCalls);
}

}  // namespace pellamor::drive
