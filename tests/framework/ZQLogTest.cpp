/*
 * Checks the texts that assertions, warnings and the stack logger produce. Message boxes are
 * collected by the stage, while the logger is read back by distance from its newest entry.
 */
#include "framework/ZQLog.h"

#include "framework/ZQStackLogger.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

TEST(Log, AFailedAssertionNamesItsPlaceAndGoesOn) {
    support::Stage stage;
    EXPECT_TRUE(ZQAssert(1 < 2));
    // Both parts of the pair stand on one line, so __LINE__ gives the number that the assertion
    // reports.
    const auto [held, line] = std::pair(ZQAssert(1 > 2), __LINE__);
    EXPECT_FALSE(held);
    EXPECT_THAT(
        stage.takeMessageBoxes(),
        ElementsAre(FieldsAre("Assert error", __FILE__ " function:TestBody line:" + std::to_string(line))));
}

TEST(Log, PrefixesAreNeverReadAsFormatsAndTextsAreCut) {
    support::Stage stage;
    __ZQPopWarning("c:\\src\\100%s.cpp", "operator%d", 7, "count %d", 5);
    // The prefix counts towards the limit, so the whole text is cut to 1023 characters, not the
    // 2000 x's alone.
    __ZQPopInfo("a/b.cpp", "f", "%s", std::string(2000, 'x').c_str());
    EXPECT_THAT(
        stage.takeMessageBoxes(),
        ElementsAre(
            FieldsAre("Warning", R"(##WARNING## Line:7 "100%s.cpp" [operator%d] count 5)"),
            FieldsAre("Info", (R"(##INFO## "a/b.cpp" [f] )" + std::string(2000, 'x')).substr(0, 1023))));
}

TEST(Log, TheStackLoggerDropsOneTextForEachNewOne) {
    ZQStackLogger logger;
    for (int i = 0; i < 11; ++i)
        logger.log("file", "f", 1, "%d", i);
    // The smaller capacity does not trim what is held. After 0 to 10 and "last", ten texts remain,
    // 2 to 10 and "last", so distance 9 gives 2 and distance 10 gives nothing.
    logger.setCapacity(5);
    logger.log("file", "f", 1, "last");
    EXPECT_EQ(logger.getLastLog(), R"(##INFO## "file" [f] last)");
    EXPECT_EQ(logger.getLogFromLast(9), R"(##INFO## "file" [f] 2)");
    EXPECT_EQ(logger.getLogFromLast(10), "");
}

} // namespace
