/*
 * Checks how a record reads its JSON, converts numbers, writes itself back and rejects bad input.
 */
#include "core/baselib/Prize.h"

#include <gmock/gmock.h>

namespace pellamor::baselib {
namespace {

TEST(PrizeTest, ReadsValidatesAndWritesItsFields) {
    Prize record;
    // 250.9 is cut to 250. A null notches passes because the property is present; leaving it out
    // is an error, as below.
    record.parseDataProvider(R"({"prize": 250.9, "notches": null})");
    record.setNotches(3);
    EXPECT_EQ(record.toString(), R"({"notches":3,"prize":250})");

    EXPECT_THROW(record.parseDataProvider("{"), JsonError);
    EXPECT_TRUE(json::has(record.dataProvider(), "prize"));
    EXPECT_THAT([&] { record.parseDataProvider(R"({"prize": 1})"); },
                testing::ThrowsMessage<JsonError>(testing::StrEq("JSONData: Data has no 'notches' property")));
    // The rejected text held a prize of 1, so a failed parse must leave the earlier fields alone.
    EXPECT_EQ(record.prize(), 250);
}

}  // namespace
}  // namespace pellamor::baselib
