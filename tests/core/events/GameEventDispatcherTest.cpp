/*
 * Checks that a dispatch copes with listeners that are added twice, removed or disposed while it
 * is running.
 */
#include "core/baselib/GameView.h"
#include "support/RuntimeTest.h"

namespace pellamor {
namespace {

struct Listener : Owner, IGameEventListener {
    explicit Listener(Callback callback) : onEvent(std::move(callback)) {}
    void handleGameEvent(const GameEvent&) override { onEvent(); }

    Callback onEvent;
};

using GameEventDispatcherTest = RuntimeTest;

TEST_F(GameEventDispatcherTest, TellsEachListenerOnceInOrderUnlessItHasGone) {
    const auto view = make<baselib::GameView>();
    std::string heard;
    Listener removed([&] { heard += "r"; });
    Listener disposed([&] { heard += "d"; });
    Listener last([&] { heard += "2"; });
    // Declared last because its callback uses the listeners above. It runs first in the dispatch,
    // so both changes hit listeners that are still waiting for their turn.
    Listener first([&] {
        heard += "1";
        view->removeGameEventListener(removed);
        disposed.dispose();
    });
    for (Listener* listener : {&first, &removed, &disposed, &last, &first}) {
        view->addGameEventListener(*listener);
    }
    view->dispatchGameEventWith(GameEvent::PLAY);
    // The second registration of first adds no second "1", and last is still reached after the two
    // that dropped out.
    EXPECT_EQ(heard, "12");
}

}  // namespace
}  // namespace pellamor
