/*
 * Hands pieces of work to BackgroundWork and checks when, where and for whom their answers run. A
 * piece runs on another thread and returns a callback, its answer, which a later runtime step
 * calls. Answers are held back until awaited, which makes their timing repeatable.
 */
#include "platform/BackgroundWork.h"

#include "platform/display/Sprite.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <chrono>

namespace pellamor {
namespace {

using testing::HasSubstr;
using BackgroundWorkTest = RuntimeTest;

TEST_F(BackgroundWorkTest, AnswersInOrderInTheStepAfterTheAwaitAndOnlyForAnOwnerStillThere) {
    BackgroundWork& work = BackgroundWork::instance();
    work.answerOnlyWhenAwaited();
    const auto first = make<Sprite>();
    const auto gone = make<Sprite>();
    const auto main = std::this_thread::get_id();
    std::string heard;
    const auto piece = [&](std::string name) {
        // The name is copied because the parameter is gone by the time the piece runs; the other
        // captures are locals that last for the whole test.
        return [&, name] {
            const bool away = std::this_thread::get_id() != main;
            return [&, name, away] { heard += name + (away ? " away;" : " here;"); };
        };
    };
    work.run(*first, piece("first"));
    work.run(*gone, piece("gone"));
    // The return type is spelled out because a body that only throws would be deduced as returning
    // void.
    work.run(*first, []() -> Callback { throw std::runtime_error("torn"); });
    work.run(*first, piece("last"));
    runtime.step();
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(work.isBusy());

    work.awaitAll();
    EXPECT_EQ(heard, "");
    // The piece has finished by now, so this shows that the owner is checked again when the answer
    // is due.
    gone->dispose();
    // Handed in after the await, so the next step must not answer it yet.
    work.run(*first, piece("later"));
    runtime.step();
    EXPECT_EQ(heard, "first away;last away;");
    EXPECT_THAT(takeErrors(), HasSubstr("torn"));

    runFor(0.1);
    EXPECT_EQ(heard, "first away;last away;later away;");
    EXPECT_FALSE(work.isBusy());
}

TEST_F(BackgroundWorkTest, GoesWithoutAnAnswerWhileAPieceIsAtWork) {
    BackgroundWork& work = BackgroundWork::instance();
    const auto owner = make<Sprite>();
    bool answered = false;
    work.run(*owner, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return [&] { answered = true; };
    });
    work.run(*owner, [&] { return [&] { answered = true; }; });
    // One piece is kept slow by its sleep and another is waiting behind it; neither may answer,
    // nor may the one handed in afterwards.
    work.dispose();
    work.run(*owner, [&] { return [&] { answered = true; }; });
    runFor(0.1);
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace pellamor
