/*
 * Checks how listeners are told apart, how a dispatch bears changes to them and how an event
 * bubbles. Listeners append to heard, so one string shows who was called, how often and in which
 * order.
 */
#include "platform/display/Sprite.h"
#include "support/RuntimeTest.h"

namespace pellamor {
namespace {

class EventDispatcherTest : public RuntimeTest, public Owner {
public:
    void onFirst() { heard += "first "; }
    void onSecond(const Event& event) { heard += event.data<std::string>(); }

    std::string heard;
    EventDispatcher source;
};

TEST_F(EventDispatcherTest, AListenerIsNamedByOwnerAndMethod) {
    source.on("news", this, &EventDispatcherTest::onFirst);
    source.on("news", this, &EventDispatcherTest::onFirst);
    // The repeated onFirst above counts once. The priority of 1 puts onSecond first; it reads a
    // string, so it is taken off before the dispatch that carries none.
    source.on("news", this, &EventDispatcherTest::onSecond, 1);
    source.dispatch("news", std::string("urgent "));
    source.off("news", this, &EventDispatcherTest::onSecond);
    source.dispatch("news");
    source.off("news");
    source.dispatch("news");

    EXPECT_EQ(heard, "urgent first first ");
    EXPECT_FALSE(source.hasListener("news"));
}

TEST_F(EventDispatcherTest, ListenersMayComeAndGoDuringADispatch) {
    // A removal counts at once, so onFirst is skipped although it was still to come. An added
    // listener waits for the next dispatch.
    source.once("news", this, [this] {
        source.off("news", this, &EventDispatcherTest::onFirst);
        source.on("news", this, [this] { heard += "new "; });
        heard += "once ";
    });
    source.on("news", this, &EventDispatcherTest::onFirst);

    source.dispatch("news");
    EXPECT_EQ(heard, "once ");
    source.dispatch("news");
    EXPECT_EQ(heard, "once new ");
}

TEST_F(EventDispatcherTest, BubblesUntilItIsStopped) {
    const auto top = make<Sprite>();
    auto& middle = top->add<Sprite>();
    auto& leaf = middle.add<Sprite>();
    bool immediately = false;
    top->on("news", this, [this] { heard += "top "; });
    middle.on("news", this, [&](Event& event) {
        EXPECT_EQ(event.targetAs<Sprite>(), &leaf);
        EXPECT_EQ(event.currentTarget(), &middle);
        immediately ? event.stopImmediatePropagation() : event.stopPropagation();
    });
    middle.on("news", this, [this] { heard += "middle "; });

    // dispatch stays on the leaf. The first bubble ends at middle but still reaches its second
    // listener; the next one does not, so "middle " is heard once.
    leaf.dispatch("news");
    leaf.bubble("news");
    immediately = true;
    leaf.bubble("news");
    EXPECT_EQ(heard, "middle ");
}

}  // namespace
}  // namespace pellamor
