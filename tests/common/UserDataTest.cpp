/*
 * Tests loading and saving the user's record in userdata.xml, on files written for each case. A
 * record sits under the element of its login type and is found by its key. Where saving succeeds,
 * a second UserData reads the file back, so that the values seen come from the file and not from
 * memory. The last two tests cover the XML loader and the version string.
 */
#include "common/UserData.h"

#include "common/BuildVersion.h"
#include "common/XmlLoader.h"
#include "engine/platform/Files.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace std::string_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

namespace {

// The user file lies in a temporary folder.
struct UserDataFile : testing::Test {
    // The members are ready before this body runs, so realAssets already holds the old directory
    // when it is replaced. The destructor puts it back while stage still exists.
    UserDataFile() { engine::files::setAssetDirectory(stage.dataDirectory()); }
    ~UserDataFile() override { engine::files::setAssetDirectory(realAssets); }

    // A failed ASSERT_TRUE returns from write but does not end the calling test.
    void write(std::string_view content) { ASSERT_TRUE(engine::files::writeAtomically(path, content)); }

    support::Stage stage;
    std::string realAssets = engine::files::assetDirectory();
    std::string path = stage.dataDirectory() + "/userdata.xml";
};

TEST_F(UserDataFile, AMissingOrDamagedFileShowsOneBoxAndTheGameGoesOn) {
    // The contents are empty, cut off, and cut off within a multi-byte character; the null pointer
    // stands for no file at all. That case comes after the others have written the file, so the
    // file has to be removed.
    for (const char* content :
         {"", "<UserInfo><QQLogIn>", "<UserInfo a='\xF0", static_cast<const char*>(nullptr)}) {
        content ? write(content) : void(std::filesystem::remove(path));
        UserData user;
        user.loadFromFile(UserData::QQ, "key");
        EXPECT_EQ(user.getInformation()->uid(), "888888");
        EXPECT_THAT(stage.takeMessageBoxes(),
                    ElementsAre(FieldsAre("ScriptLoad", "Load script file failed, file name : " + path)));
    }
}

TEST_F(UserDataFile, SavingUpdatesTheRecordInPlace) {
    // SinaWeibo records lie under RenRenLogIn. The empty value element must be passed over for the
    // one marked k. The test never sets gift, which must survive the save, and the missing sex
    // reads as a default.
    write(
        R"(<UserInfo><RenRenLogIn><value/><value marked="k" uname="张三" uid="7" iBean="10" gift="3"/></RenRenLogIn></UserInfo>)");
    UserData before;
    before.setLoginType(UserData::SinaWeibo);
    before.loadFromFile(UserData::SinaWeibo, "k");
    EXPECT_EQ(before.getInformation()->ibean(), 10u);
    // Above the largest signed 32-bit number, 2,147,483,647, and still within the unsigned range.
    before.getInformation()->set_ibean(4'000'000'000);
    ASSERT_TRUE(before.saveAsFile());

    UserData after;
    after.loadFromFile(UserData::SinaWeibo, "k");
    EXPECT_EQ(after.getInformation()->uname(), "张三");
    EXPECT_EQ(after.getInformation()->bsex(), "密");
    EXPECT_EQ(after.getInformation()->ibean(), 4'000'000'000);
    EXPECT_THAT(engine::files::read(path).value(), HasSubstr(R"(gift="3")"));
}

TEST_F(UserDataFile, SavingMakesTheElementsThatAreMissing) {
    write("<Other/>");
    UserData before;
    EXPECT_FALSE(before.saveAsFile()); // an own account has no group
    before.setLoginType(UserData::Guest);
    before.loadFromFile(UserData::Guest, "new");
    // An empty record is saved under the key given to loadFromFile, and reading it back yields the
    // default name.
    before.setUserInformation({});
    ASSERT_TRUE(before.saveAsFile());

    UserData after;
    after.loadFromFile(UserData::Guest, "new");
    EXPECT_EQ(after.getInformation()->uname(), "牌友");
}

TEST_F(UserDataFile, SavingLeavesADamagedFileAsItIs) {
    // Two closing tags are missing. Writing a new file from a partial parse could lose records, so
    // the save has to fail and leave the bytes as they were.
    const std::string damaged = R"(<UserInfo><GuestLogin><value marked="k" iBean="10"/>)";
    write(damaged);
    UserData user;
    stage.takeMessageBoxes();
    user.setLoginType(UserData::Guest);
    EXPECT_FALSE(user.saveAsFile());
    EXPECT_EQ(engine::files::read(path), damaged);
}

TEST_F(UserDataFile, TheLoaderUnifiesLineEndsAndStopsAtAZeroByte) {
    // The s suffix keeps the zero byte and the text behind it in the string; a plain literal would
    // end at the zero when turned into a view. In the attribute, CR LF and a lone CR each become
    // one LF, so the CR CR LF after the 3 yields two line ends.
    write("<a b='1\r\n2\r3\r\r\n4'/>\0<broken"s);
    TiXmlDocument document;
    ASSERT_TRUE(loadXmlDocument(document, "userdata.xml", TIXML_ENCODING_UTF8));
    EXPECT_STREQ(document.RootElement()->Attribute("b"), "1\n2\n3\n\n4");
}

TEST(BuildVersion, IsWrittenAsServersExpectIt) {
    EXPECT_STREQ(BuildVersion::versionString(), "1000001");
}

} // namespace
