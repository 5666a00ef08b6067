/*
 * Records where the pieces of the body stood at the start and places them anew from those records
 * on each fit, so repeated fits do not add up.
 */
#include "frame/lobby/BodyLayout.h"

#include "platform/display/Sprite.h"

#include <algorithm>

namespace pellamor {

BodyLayout::BodyLayout(Sprite& body)
    : _body(body), _design(body.child("measure").bounds().size()), _gamesArea(body.child<Sprite>("games_area")),
      _gamesExtent(_gamesArea.child("extent").bounds()), _gamesRoom(body.child("games_room").bounds()) {
    for (const char* name : {"background", "special-bonus", "gifts-button", "gifts_animation", "invitefriends-button",
                             "invite_friends_animation"}) {
        DisplayObject& object = body.child(name);
        _foot.push_back({&object, object.y()});
    }
}

void BodyLayout::fitTo(float shownHeight) const {
    const float extra = shownHeight - _design.height;
    for (const Place& place : _foot) {
        place.object->setY(place.y + extra);
    }
    // Under a spotlight it stands in other coordinates.
    if (_gamesArea.parent() != &_body) {
        return;
    }
    Rect room = _gamesRoom;
    // The floor of 1 keeps the height positive when the body shows too little for any room to be
    // left.
    room.height = std::max(room.height + extra, 1.0F);
    const Rect place = fitInside(_gamesExtent.size(), room);
    const float scale = place.width / _gamesExtent.width;
    _gamesArea.setScale(scale);
    // The content need not begin at the area's origin: an extent that starts at x 20 shifts the
    // area 10 to the left at scale 0.5.
    _gamesArea.setPosition(place.topLeft() - _gamesExtent.topLeft() * scale);
}

}  // namespace pellamor
