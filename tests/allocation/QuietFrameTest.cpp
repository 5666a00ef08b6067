#include "allocation/CountingNew.h"
#include "platform/shell/Surface.h"
#include "support/Showcase.h"

namespace pellamor {
namespace {

using QuietFrame = DrawingTest;

TEST_F(QuietFrame, AllocatesNothing) {
    useScreen(Showcase::WIDTH, Showcase::HEIGHT);
    const long atStart = allocationCount();
    stage.add<Showcase>().on(Event::ENTER_FRAME, &stage, [] {});
    ASSERT_GT(allocationCount(), atStart);

    const auto playFrames = [this](int count) {
        for (int frame = 0; frame < count; ++frame) {
            runtime.step();
            window.surface().present(stage);
        }
    };
    // Until the particles are all out, both frames of the clip are uploaded, and the driver has compiled its shaders.
    runFor(3);
    playFrames(20);

    const long before = allocationCount();
    playFrames(20);
    EXPECT_EQ(allocationCount(), before);
}

}  // namespace
}  // namespace pellamor
