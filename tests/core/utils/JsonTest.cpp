/*
 * Checks the lenient JSON readers and the saturating coin arithmetic. Text is parsed first, with
 * limits on size and depth, and then converted to the wanted type. A value that cannot be
 * converted gives nullopt, which the helpers for object fields turn into a default or into an
 * error that names the place.
 */
#include "core/utils/Json.h"

#include "core/utils/Coins.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

template <class T>
std::optional<T> read(std::string_view text) {
    return json::as<T>(json::parse(text));
}

TEST(JsonTest, ReadsWholeNumbersLenientlyAndSaturates) {
    // Fractions are cut toward zero, numbers in quotes may have spaces around them or be
    // hexadecimal, and values out of range stop at the nearest limit. Text that is only partly a
    // number is refused as a whole, so "12x" does not become 12.
    const std::map<std::string, std::optional<int>> cases{{"12", 12},
                                                          {"-1.9", -1},
                                                          {"true", 1},
                                                          {R"(" 12 ")", 12},
                                                          {R"("2.5")", 2},
                                                          {R"("0xFF")", 255},
                                                          {"1e30", MAX_COINS},
                                                          {"18446744073709551615", MAX_COINS},
                                                          {R"("-1e30")", INT_MIN},
                                                          {R"("12x")", std::nullopt},
                                                          {R"("")", std::nullopt},
                                                          {R"("nan")", std::nullopt},
                                                          {"null", std::nullopt},
                                                          {"[1]", std::nullopt}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(read<int>(text), expected) << text;
    }
    // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would show
    // as a wrong last digit.
    EXPECT_EQ(read<std::int64_t>(R"("9007199254740993")"), 9007199254740993);
    EXPECT_EQ(read<std::uint32_t>("-5"), 0);
}

TEST(JsonTest, ReadsFlagsTextsAndLists) {
    EXPECT_EQ(read<bool>(R"("0")"), false);
    EXPECT_EQ(read<bool>(R"("true")"), true);
    EXPECT_EQ(read<bool>(R"("perhaps")"), std::nullopt);
    // Numbers become text with all their digits and no exponent, and a whole value loses its ".0".
    EXPECT_EQ(read<std::string>("100000000000001"), "100000000000001");
    EXPECT_EQ(read<std::string>("3.0"), "3");
    EXPECT_EQ(read<std::vector<int>>(R"([1, "2"])"), (std::vector{1, 2}));
    // One element that cannot be read spoils the whole list; it is not skipped.
    EXPECT_EQ(read<std::vector<int>>(R"([1, {}])"), std::nullopt);
}

TEST(JsonTest, DefaultsWhatIsOptionalAndNamesWhatIsRequired) {
    const Json answer = json::parse(R"({"none": null, "word": "x", "games": [{"id": 1}, {}]})");
    // A null counts as absent. On the next line the parent is a text, not an object, and the
    // lookup inside it still gives the fallback.
    EXPECT_EQ(json::get(answer, "none", 7), 7);
    EXPECT_EQ(json::get(json::at(answer, "word"), "inner", "fallback"), "fallback");
    EXPECT_THAT([&] { json::required<int>(answer, "word"); },
                ThrowsMessage<JsonError>(StrEq(R"('word' cannot be "x")")));
    const auto readId = [](const Json& game) { return json::required<int>(game, "id"); };
    // The list adds the index to the error of the element reader, which knows only its own key.
    EXPECT_THAT([&] { json::list(answer, "games", readId); },
                ThrowsMessage<JsonError>(StrEq("games[1]: 'id' is missing")));
}

TEST(JsonTest, RefusesMalformedDeepAndHugeTexts) {
    // Deep enough to exhaust the stack of a parser that recurses without a limit.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text :
         {std::string("{"), std::string("1e999"), deep, std::string(json::MAX_BYTES, ' ') + "1"}) {
        EXPECT_THROW(json::parse(text), JsonError);
    }
    // Brackets inside a text are not nesting. The escaped quote at its start must not be taken for
    // the end of the text, or the brackets after it would count.
    EXPECT_TRUE(json::parseOrNull(R"("\")" + deep + '"').is_string());
    // A byte that is not valid UTF-8 is written as the replacement character instead of causing a
    // failure.
    EXPECT_EQ(json::write("\xff"), "\"\uFFFD\"");
}

TEST(CoinsTest, SumsSaturate) {
    EXPECT_EQ(addCoins(MAX_COINS - 1, 5), MAX_COINS);
    // -2 minus the maximum falls below the range of int and stops at INT_MIN instead of wrapping
    // round to a positive sum.
    EXPECT_EQ(subtractCoins(-2, MAX_COINS), INT_MIN);
    EXPECT_EQ(multiplyCoins(100000, 100000), MAX_COINS);
    EXPECT_EQ(toCoins(std::nan("")), 0);
}

}  // namespace
}  // namespace pellamor
