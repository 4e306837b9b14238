/*
 * Calls the functions of the host bridge against a Java VM inside the process and checks both
 * directions: answers that come back as UTF-8 texts or numbers, and requests that the Java host
 * writes down with their arguments. Further tests take away the class, its methods or the VM, or
 * make the host throw, and expect the same defaults each time. The fixture's destructor then
 * checks that no exception, leaked reference, JNI warning or unread call is left over.
 */
#include "common/HostBridge.h"

#include "common/UserData.h"
#include "hosts/jni/JavaHost.h"
#include "jni/JavaMachine.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

extern "C" void Java_com_tovaline_KELDidudOrurezad_JniBridge_setRefreshUserDataFlag(JNIEnv*, jclass);

namespace {

void makeEveryRequest() {
    ClearViewBackground();
    startEarn();
    startExchange();
    // The emoji lies outside the 16-bit range, so it takes four bytes in UTF-8 but a surrogate
    // pair in Java, and JNI's modified UTF-8 would encode it differently.
    Rename("小明😀");
    buy(6);
    sendMSG("SN42", "");
    Vibrate(300);
    PlatformLogin(3);
    // The "%s" has to arrive as plain text, in the Java call as well as in the log.
    payIn91(1, 2, 3, "金币", "%s");
    EscGame();
}

struct Bridge : testing::Test {
    // Set again for each test, since one of them clears it.
    Bridge() { recordJavaVm(java.vm()); }
    ~Bridge() override {
        EXPECT_FALSE(java.env()->ExceptionCheck());
        // The machine is shared by all tests, so throwing must not stay on for the next one. It
        // also has to be off before the host is asked for its leaks and calls.
        java.setThrowing(false);
        EXPECT_EQ(java.countLeaks(), 0);
        EXPECT_EQ(java.takeWarnings(), "");
        EXPECT_EQ(java.takeCalls(), u"");
    }

    std::vector<std::string> takeLog() {
        std::vector<std::string> lines;
        for (const support::LogLine& line : stage.takeLog())
            lines.push_back(line.tag + ": " + line.text);
        return lines;
    }

    static void expectDefaults() {
        EXPECT_EQ(getDeviceId(), "");
        // This one answers with a text instead of an empty string when the host cannot be asked.
        EXPECT_EQ(getSysVison(), "not find method");
        EXPECT_EQ(getLoginGrade(), 0);
        makeEveryRequest();
    }

    support::Stage stage;
    JavaMachine& java = JavaMachine::shared();
};

TEST_F(Bridge, QuestionsBringBackTheHostsAnswers) {
    const std::pair<std::string (*)(), const char*> answers[] = {
        {getDeviceId, "设备😀"},    {getMacID, "mac"},      {getPhoneModel, "model"},
        {getPhoneNum, ""},         {getUserName, "owner"}, {getSysVison, "version"},
        {getNickname, "nickname"}, {getUserICO, ""},       {getUserID, "open id"}};
    for (const auto& [ask, answer] : answers)
        EXPECT_EQ(ask(), answer);
    EXPECT_EQ(getLoginGrade(), 1);
    EXPECT_EQ(getInt(), -7);
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(Bridge, RequestsReachTheHostWithTheirArguments) {
    makeEveryRequest();
    EXPECT_EQ(java.takeCalls(),
              u"clearBackground[] startEarn[] startExchange[] changeUserName[小明😀] Pay[6.0] "
              u"SentSms[SN42, ] Vibrate[300] LoginOtherPlatform[3] payIn91[1, 2, 3, 金币, %s] "
              u"OnGameExit[] ");
    EXPECT_THAT(takeLog(), ElementsAre("libJNI: 1,2,3,金币,%s"));

    // The byte FF cannot occur in UTF-8, so it must turn into the replacement character U+FFFD.
    Rename("a\xFF");
    EXPECT_EQ(java.takeCalls(), u"changeUserName[a\uFFFD] ");
}

TEST_F(Bridge, AMissingClassIsLoggedAndGivesTheDefaults) {
    java.runSeeingOnly(JAR_WITHOUT_HOST, [&] {
        startEarn();
        PlatformLogin(2);
        // The log is read before the defaults are checked, because those calls can add lines of
        // their own.
        EXPECT_THAT(takeLog(),
                    ElementsAre("libJNI: Failed to find class of com/tovaline/KELDidudOrurezad/sysInfor",
                                "libJNI: Failed to find static method", "eeeeeeeee: not find class!"));
        expectDefaults();
    });
}

TEST_F(Bridge, AMissingMethodIsLoggedAndGivesTheDefaults) {
    java.runSeeingOnly(JAR_WITH_BARE_HOST, [&] {
        startEarn();
        PlatformLogin(2);
        EXPECT_THAT(takeLog(),
                    ElementsAre("libJNI: Failed to find static method id of startEarn",
                                "libJNI: Failed to find static method", "libJNI: not find java method!"));
        expectDefaults();
    });
}

TEST_F(Bridge, AMethodThatThrowsGivesTheDefaults) {
    java.setThrowing(true);
    expectDefaults();
    EXPECT_THAT(takeLog(), testing::Contains("libJNI: Exception thrown by getDeviceId"));
}

TEST_F(Bridge, WithoutAVmEveryCallGivesTheDefaults) {
    // The bridge alone loses the VM. The machine keeps its own pointer, so the checks in the
    // destructor still work.
    recordJavaVm(nullptr);
    expectDefaults();
}

TEST_F(Bridge, AnUnattachedThreadIsAttachedUntilItEnds) {
    const int threads = java.countThreads();
    std::thread([&] {
        // This call has to come first: it attaches the thread, and countThreads() needs an
        // attached one.
        EXPECT_EQ(getDeviceId(), "设备😀");
        EXPECT_EQ(java.countThreads(), threads + 1);
        Java_com_tovaline_KELDidudOrurezad_JniBridge_setRefreshUserDataFlag(nullptr, nullptr);
    }).join();
    // The count is back to its old value after the join, so the thread was detached when it ended.
    EXPECT_EQ(java.countThreads(), threads);
    EXPECT_TRUE(UserData::getRefreshUserDataFlag());
}

} // namespace
