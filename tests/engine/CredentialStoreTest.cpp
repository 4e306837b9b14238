/*
 * Checks that a stored secret survives a reset where a keyring runs, and lasts only until the
 * reset where none does. The outer run of a test judges nothing but the exit status of the inner
 * one.
 */
#include "EngineTest.h"

#include "engine/core/String.h"
#include "engine/platform/CredentialStore.h"

#include <filesystem>

namespace {

constexpr const char* kSecret = "pässwörd 123";

// The keyring is found through the environment, once for each process. So each test starts itself again
// inside the surroundings it needs, and does its checks there.
class CredentialStoreTest : public EngineTest {
protected:
    static bool isInside() { return std::getenv("CREDENTIAL_TEST_INSIDE") != nullptr; }

    // The command ends where the test's own command line is to follow.
    bool passesInside(const std::string& command) {
        const char* home = stage.dataDirectory().c_str();
        // env -i drops all other variables, and the marker keeps the inner run from starting
        // another. The command may be a wrapper program or, as in the second test, one more
        // assignment for env.
        const std::string line =
            format("env -i PATH=\"$PATH\" HOME='%s' XDG_RUNTIME_DIR='%s' CREDENTIAL_TEST_INSIDE=1 %s '%s' "
                   "--gtest_filter='*.%s'",
                   home, home, command.c_str(), std::filesystem::canonical("/proc/self/exe").c_str(),
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        return std::system(line.c_str()) == 0;
    }

    std::string load(const std::string& key) {
        std::optional<std::string> loaded;
        store.load(key, [&](const std::string& found) { loaded = found; });
        // The answer may come later. The optional tells no answer yet from an empty one, which a
        // key without a secret gets.
        EXPECT_TRUE(stage.waitUntil([&] { return loaded.has_value(); }));
        return loaded.value_or("");
    }

    CredentialStore store;
};

} // namespace

TEST_F(CredentialStoreTest, ASecretOutlastsTheRunInTheKeyringAndIsInNoFileOfOurs) {
    if (!isInside()) {
        // The last sh fills $0, so the test's own command line, appended after it, arrives whole
        // in "$@".
        EXPECT_TRUE(passesInside("dbus-run-session -- sh -c 'echo -n unlock | gnome-keyring-daemon --unlock "
                                 "--components=secrets >/dev/null && exec \"$@\"' sh"));
        return;
    }
    store.store("password", "stale");
    store.store("password", kSecret);
    store.reset(true);
    EXPECT_EQ(load("password"), kSecret);
    EXPECT_EQ(load("other"), "");
    EXPECT_THAT(stage.takeLog(), IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(files::dataDirectory()));
}

TEST_F(CredentialStoreTest, WithoutAKeyringASecretLastsForTheRun) {
    if (!isInside()) {
        EXPECT_TRUE(passesInside("DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"));
        return;
    }
    std::optional<std::string> askedEarlier;
    // Asked before anything is stored, this load is still waiting when the secret comes, and must
    // be answered with it.
    store.load("password", [&](const std::string& found) { askedEarlier = found; });
    store.store("password", kSecret);
    EXPECT_EQ(load("password"), kSecret);
    EXPECT_EQ(load("other"), "");
    EXPECT_EQ(askedEarlier, kSecret);

    store.reset(true);
    EXPECT_EQ(load("password"), "");
    for (const auto& line : stage.takeLog())
        EXPECT_EQ(line.text.find(kSecret), std::string::npos);
}
