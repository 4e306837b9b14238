#include "framework/ZQStringHelper.h"

#include <gmock/gmock.h>

namespace {

using Texts = std::initializer_list<const char*>;

void expectCheck(bool (*check)(const char*), Texts passing, Texts failing) {
    for (const char* text : passing)
        EXPECT_TRUE(check(text)) << text;
    for (const char* text : failing)
        EXPECT_FALSE(check(text)) << text;
}

TEST(StringHelper, AccountsAreAsciiWithSomethingPrintable) {
    expectCheck(ZQStringHelper::confirmAccountFormat, {"abc", "L", "~", " ", "a\t"},
                {"", "ab牌", "\t\n\x7f"});
}

TEST(StringHelper, NumbersAreDigitsOnly) {
    expectCheck(ZQStringHelper::confirmPureNumber, {"", "0123456789"}, {"12a", "-1", "1 ", "１"});
}

TEST(StringHelper, EmailsHaveANameAHostAndASuffix) {
    expectCheck(ZQStringHelper::confirmEmailFormat, {"a@b.c", "a_1@b.c.d", "a@b..c.d"},
                {"", "a.b", "a@b", "@b.c", "a@b.c.", "a@.c", "a@b@c.d", "a.b@c.d", "a@b..c", "牌@b.c"});
}

TEST(StringHelper, AddressesAreFourNumbersUpTo255) {
    expectCheck(ZQStringHelper::isIPAddress, {"0.0.0.0", "192.168.1.255"},
                {"1.2.3.256", "1.2.3", "1.2.3.4.5", "1.2.3.", "a.b.c.d", "1.2.3.4x", " 1.2.3.4", "-0.2.3.4",
                 "1.2.3.4294967297"});
}

TEST(StringHelper, SplitsAndFilters) {
    EXPECT_THAT(ZQStringHelper::splitStringByChar("x..y", '.'), testing::ElementsAre("x", "", "y"));
    EXPECT_THAT(ZQStringHelper::splitStringByChar("", '.'), testing::ElementsAre(""));
    EXPECT_EQ(ZQStringHelper::filterChar('-', "-a--b"), "ab");
    EXPECT_EQ(ZQStringHelper::filterLineBreake("一\r\n二\n"), "一二");
}

} // namespace
