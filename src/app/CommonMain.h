#pragma once

#include "app/StageFit.h"
#include "platform/Owner.h"

namespace pellamor {

class Sprite;

using RootFactory = std::function<Ref<Sprite>()>;

/// The base of the app's entry: it starts the display list with the root scene and keeps the stage fitted to the
/// screen.
class CommonMain : public Owner {
public:
    explicit CommonMain(RootFactory makeRoot);

protected:
    /// The start-up hook, which runs once, before the first frame.
    virtual void init() {}

    /// Sizes the stage, and has the root scene made before the next frame. Only a mobile device takes the height.
    void start(int mobileHeight);

    /// The window, which to the app is the device's whole screen. Never of no size.
    static Extent screen();

private:
    void addRoot();
    void onStageResize();
    Rect fitViewPort() const;

    RootFactory _makeRoot;
    Extent _virtualSize;
};

}  // namespace pellamor
