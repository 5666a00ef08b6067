#pragma once

#include "platform/Owner.h"

#include <limits>
#include <string>

namespace pellamor {

class Sprite;
class VerticalMenu;

/// The menu that drops from the mobile lobby's header.
class FloatMenu : public Owner {
public:
    /// The holder clips its child "float_menu".
    explicit FloatMenu(Sprite& holder);

    VerticalMenu& menu() const { return _menu; }
    /// Shows or drops the entries of a state.
    void setState(const std::string& state, bool holds);
    /// The height that it may take, in its holder's units.
    void setRoom(float height);

    void toggle();
    void close();

private:
    void fit();

    Sprite& _holder;
    VerticalMenu& _menu;
    float _room = std::numeric_limits<float>::max();
    Tween _slide;
};

}  // namespace pellamor
