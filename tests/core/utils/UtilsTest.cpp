/*
 * Checks helpers for text, numbers, arrays, geometry and packed messages with fixed inputs and
 * exact results, edge cases included. The UtilsTest cases run on the RuntimeTest fixture, as they
 * touch the application's profile and display objects; the codec, replacement and trigger cases
 * stand alone. Where a helper may change its argument, the test looks at the argument afterwards
 * as well as at the result.
 */
#include "core/utils/Utils.h"

#include "core/baselib/Utils.h"
#include "core/utils/Trigger.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/shell/Application.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace pellamor {
namespace {

using testing::ElementsAre;
using UtilsTest = RuntimeTest;

TEST_F(UtilsTest, FormatsMoney) {
    // The keys are cents and the texts are whole units: 99 gives 0 and 100500 gives 1,005. 3e11
    // cents make 3,000,000,000 units, which no longer fits a signed 32-bit integer.
    const std::map<double, std::string> grouped{{0, "0"},
                                                {99, "0"},
                                                {-50, "0"},
                                                {-100, ""},
                                                {99900, "999"},
                                                {100500, "1,005"},
                                                {123456789, "1,234,567"},
                                                {3e11, "3,000,000,000"}};
    for (const auto& [cents, text] : grouped) {
        EXPECT_EQ(Utils::groupIntegers(cents), text);
    }
    EXPECT_EQ(Utils::groupIntegers(std::nan("")), "0");
    EXPECT_EQ(Utils::centsToMoney(123456, true), "$ 1,234.56");
    EXPECT_EQ(Utils::centsToMoney(5, false), "0.05");
    EXPECT_EQ(Utils::centsToMoney(112.5, false), "1.12.5");
    EXPECT_EQ(Utils::centsToCredits(25000000), "25000000");
    // Two parts are cut to 3.33 and the last takes the rest, 3.34, so the parts still add up to
    // 10.
    EXPECT_THAT(Utils::ValueToArray(10), ElementsAre(3.33, 3.33, 3.34));
    EXPECT_THAT(Utils::CreateNValuesPerSeed(0, 2), ElementsAre("$ 0.01", "$ 0.01"));
}

TEST_F(UtilsTest, ShapesTexts) {
    // É takes two bytes in UTF-8, so initials have to be cut by character and not by byte. The
    // double space makes an empty word, which leaves the lone point.
    EXPECT_EQ(Utils::abbreviateName("Ana Érica  Silva"), "Ana É. . S.");
    EXPECT_EQ(Utils::abbreviateName("Ana"), "Ana");
    EXPECT_EQ(Utils::localize("play_%s_%s"), "play_en_%s");
    EXPECT_EQ(Utils::vectorIntToString({1, 2}) + Utils::vectorStringToString({}), "1,2,");
    Application::instance().setProfile(Profile::Web);
    EXPECT_EQ(Utils::getSystemPlatform(), "facebook");
}

TEST_F(UtilsTest, RearrangesArrays) {
    std::vector<int> grid{1, 2, 3, 4, 5, 6, 7};
    // Takes the elements in strides of 3, first from index 0 (1, 4, 7), then from 1 (2, 5), then
    // from 2 (3, 6).
    EXPECT_THAT(baselib::Utils::ArrangeArrayByFactor(grid, 3), ElementsAre(1, 4, 7, 2, 5, 3, 6));
    EXPECT_EQ(grid[1], 2);
    // Unlike the baselib function of the same name, this one rearranges the array in place.
    Utils::ArrangeArrayByFactor(grid, 3);
    EXPECT_EQ(grid[1], 4);
    EXPECT_THROW(Utils::ArrangeArrayByFactor(grid, 0), std::invalid_argument);

    EXPECT_THAT(Utils::Arrayshuffle(grid), testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7));
    // The shuffle moves the elements out of its argument, so a caller must go on with the result.
    EXPECT_TRUE(grid.empty());
    const std::vector repeats = Utils::toArray(std::array{3, 1, 2, 1, 2});
    EXPECT_THAT(Utils::extractUniqueValuesFromArray(repeats), ElementsAre(3, 1, 2));
    // 1 and 2 both occur twice; the tie goes to 1.
    EXPECT_EQ(Utils::MostCommonElement(repeats), 1);
}

TEST_F(UtilsTest, TurnsAndScalesAboutTheCentre) {
    const auto root = make<Sprite>();
    root->setName("a");
    auto& box = root->add<Quad>(40, 20, WHITE);
    box.setName("b");
    box.setPosition({100, 100});
    EXPECT_EQ(Utils::getTree(box), "a.b.");

    Utils::scaleByCenter(box, 2, 3);
    // The centre (120, 110) stays put while 40x20 becomes 80x60, which puts the corner at (120 -
    // 40, 110 - 30).
    EXPECT_EQ(box.bounds(), (Rect{80, 80, 80, 60}));
    Utils::rotateByCenter(box, 90);
    EXPECT_NEAR(box.bounds().x, 90, 0.01);
    EXPECT_NEAR(box.bounds().y, 70, 0.01);
}

TEST(MessageCodecTest, PacksTheLowByteOfEachCodeUnit) {
    EXPECT_EQ(Utils::decodeMessage("eJzLSM3JyQcABiwCFQ=="), "hello");
    EXPECT_EQ(Utils::decodeMessage(Utils::encodeMessage("[\"ação\"]").insert(5, " ")), "[\"ação\"]");
    // U+0141 keeps its low byte 0x41, "A". U+1F641 is the surrogate pair D83D DE41, whose low
    // bytes are "=" and "A".
    EXPECT_EQ(Utils::decodeMessage(Utils::encodeMessage("\u0141\U0001F641")), "A=A");
    EXPECT_EQ(Utils::decodeMessage(Utils::encodeMessage("")), "");
}

TEST(MessageCodecTest, RefusesWhatIsBrokenOrUnpacksTooLarge) {
    // One byte over the limit once unpacked, though the packed text itself is short.
    const std::string bomb = Utils::encodeMessage(std::string(Utils::MAX_MESSAGE_BYTES + 1, 'x'));
    for (const std::string packed : {"", "!!!!", "aGVsbG8=", "eJzLSM3J", bomb.c_str()}) {
        EXPECT_THROW(Utils::decodeMessage(packed), std::runtime_error);
    }
}

TEST(ReplaceUntilGoneTest, ReplacesWhatTheReplacementsJoinUpAndAlwaysEnds) {
    struct Case {
        std::string text, marker, replacement, expected;
    };
    // "abab" needs two passes: "baba" first, which holds a new "ab", then "bbaa".
    const Case cases[] = {
        {"Ana and Ana", "Ana", "Bea", "Bea and Bea"},
        {"aabb", "ab", "", ""},                    // each pass joins up another
        {"Ana", "Ana", "Ana Maria", "Ana Maria"},  // would grow for ever
        {"Ana", "", "Bea", "Ana"},
        {"abab", "ab", "ba", "bbaa"},
    };
    // Each case is copied because the replacement works on the text in place.
    for (Case item : cases) {
        replaceUntilGone(item.text, item.marker, item.replacement);
        EXPECT_EQ(item.text, item.expected) << item.marker << " by " << item.replacement;
    }
}

TEST(TriggerTest, WorksOnceAcrossItsCopiesAndLetsGoOfItsArguments) {
    const auto number = std::make_shared<int>(20);
    const auto trigger = triggerWithParameters([](const std::shared_ptr<int>& a, int b) { return *a + b; }, number, 22);
    const Callback copy = trigger;
    EXPECT_EQ(trigger("ignored"), 42);
    // The trigger and its copy are both still alive here, so a count of 1 shows that the call
    // itself dropped the stored argument.
    EXPECT_EQ(number.use_count(), 1);
    copy();
    // A spent trigger returns the zero value of its result type.
    EXPECT_EQ(trigger(), 0);
}

}  // namespace
}  // namespace pellamor
