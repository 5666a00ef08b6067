#pragma once

#include <string_view>

namespace pellamor {

class DisplayObject;

/// Animated filters that a scene item can ask for by name.
class VisualEffects {
public:
    static constexpr std::string_view DISTORTION = "distortion";

    /// An unknown name does nothing.
    static void applyFilter(std::string_view filterName, DisplayObject& target);
    /// Ripples the object, as if under water, for as long as it lives.
    static void addDistortionTo(DisplayObject& target);
};

}  // namespace pellamor
