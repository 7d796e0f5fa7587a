/*
 * Tests how VqConfig reads and writes VqConfig.ini in the system data folder. The fixture tests
 * put ini text into the folder that MakerFolders provides, or leave the file out, then ask the
 * shared VqConfig::Instance() for typed values. That one instance serves all the tests, so it has
 * to notice when the folder behind it changes. The last test leaves the singleton aside and reads
 * the ini files of the source tree directly.
 */
#include "MakerFolders.h"

#include "maker/base/VqConfig.h"

#include <gtest/gtest.h>

namespace {

using mvtest::MakerFolders;

class VqConfigTest : public ::testing::Test
{
protected:
    void WriteConfig(const std::string& text) { MakerFolders::WriteText(ConfigPath(), text); }
    std::filesystem::path ConfigPath() const { return folders.SysDataPath() / "sysdata" / "VqConfig.ini"; }

    // googletest builds a new fixture object for each test, and MissingFileGivesDefaults relies on
    // this folder starting without a config file.
    MakerFolders folders;
};

TEST_F(VqConfigTest, LivesInTheSysdataFolderOfTheSystemData)
{
    CString path = VqConfig::GetConfigFilePath();
    path.Replace(L'/', L'\\');
    EXPECT_EQ(MakerFolders::Win(ConfigPath()), path);
}

TEST_F(VqConfigTest, MissingFileGivesDefaults)
{
    VqConfig* config = VqConfig::Instance();
    EXPECT_EQ(L"dflt", config->GetValue(L"DrawBarMode", L"ShowDrawBar", L"dflt"));
    EXPECT_TRUE(config->GetValueB(L"Debug", L"bException", true));
    EXPECT_EQ(7, config->GetValueI(L"Globe", L"nAutoSaveTime", 7));
    // Asking with a default must not store it: the key is still absent after 7 was returned for
    // it.
    EXPECT_FALSE(config->HasValue(L"Globe", L"nAutoSaveTime"));
}

TEST_F(VqConfigTest, BrokenFileGivesDefaultsAndKeepsWorking)
{
    // The text starts with a zero byte, so without an explicit length the string would come out
    // empty.
    WriteConfig(std::string("\x00\xff\xfe[[[\n=\n[Globe\nnAutoSaveTime\n\x01\x02", 24));
    VqConfig* config = VqConfig::Instance();
    EXPECT_EQ(3, config->GetValueI(L"Globe", L"nAutoSaveTime", 3));
    EXPECT_EQ(L"d", config->GetValue(L"DrawBarMode", L"ShowDrawBar", L"d"));
}

TEST_F(VqConfigTest, BooleanTexts)
{
    WriteConfig("[B]\nt1=true\nt2=TRUE\nt3=1\nt4=yes\nt5=On\nf1=false\nf2=0\nf3=no\nf4=off\nempty=\nother="
                "maybe\nnum=12\n");
    struct Case
    {
        const wchar_t* key;
        bool defaultValue;
        bool expected;
    };
    // Defaults are the opposite of the expected value wherever the text itself must decide.
    // "empty" is asked with both defaults to show that the default comes back, and num=12 shows
    // that a number other than 1 also counts as true.
    const Case cases[] = {
        {L"t1", false, true},     {L"t2", false, true},   {L"t3", false, true},     {L"t4", false, true},
        {L"t5", false, true},     {L"f1", true, false},   {L"f2", true, false},     {L"f3", true, false},
        {L"f4", true, false},     {L"empty", true, true}, {L"empty", false, false}, {L"other", true, true},
        {L"missing", true, true}, {L"num", false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, VqConfig::Instance()->GetValueB(L"B", c.key, c.defaultValue))
            << CString(c.key).ToUtf8();
}

TEST_F(VqConfigTest, IntegerTexts)
{
    WriteConfig("[I]\na=10\nb= -3 \nc=12abc\nd=abc\ne=\nf=99999999999999\n");
    struct Case
    {
        const wchar_t* key;
        int expected;
    };
    // Blanks around a number are ignored and digits before other text count, so "12abc" gives 12.
    // Text without leading digits, empty text and 99999999999999, which does not fit an int, give
    // the default 5.
    const Case cases[] = {{L"a", 10}, {L"b", -3}, {L"c", 12},     {L"d", 5},
                          {L"e", 5},  {L"f", 5},  {L"missing", 5}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, VqConfig::Instance()->GetValueI(L"I", c.key, 5)) << CString(c.key).ToUtf8();
}

// Unlike GetValueB and GetValueI, which fall back to the default on empty text, GetValue returns
// the empty text of a key that is present. Names are found whatever their case.
TEST_F(VqConfigTest, PresentButEmptyTextIsNotTheDefault)
{
    WriteConfig("[DrawBarMode]\nShowDrawBar=\n");
    EXPECT_EQ(L"", VqConfig::Instance()->GetValue(L"DrawBarMode", L"ShowDrawBar", L"x"));
    EXPECT_TRUE(VqConfig::Instance()->HasValue(L"drawbarmode", L"showdrawbar"));
}

TEST_F(VqConfigTest, SetWritesThroughOrWaitsForWriteConfig)
{
    VqConfig* config = VqConfig::Instance();
    ASSERT_TRUE(config->SetValueI(L"Globe", L"nAutoSaveTime", 15));
    EXPECT_NE(std::string::npos, MakerFolders::ReadText(ConfigPath()).find("nAutoSaveTime=15"));

    // FALSE holds the value in memory: GetValueB sees it at once, the file not until WriteConfig.
    ASSERT_TRUE(config->SetValueB(L"Debug", L"bException", true, FALSE));
    EXPECT_TRUE(config->GetValueB(L"debug", L"BEXCEPTION", false));
    EXPECT_EQ(std::string::npos, MakerFolders::ReadText(ConfigPath()).find("bException"));
    ASSERT_TRUE(config->WriteConfig());
    EXPECT_NE(std::string::npos, MakerFolders::ReadText(ConfigPath()).find("bException=true"));
    EXPECT_TRUE(VqFile::CIniFile(VqConfig::GetConfigFilePath()).GetValueB(L"Debug", L"bException", false));
}

TEST_F(VqConfigTest, FollowsTheSystemDataFolder)
{
    WriteConfig("[Globe]\nnAutoSaveTime=10\n");
    EXPECT_EQ(10, VqConfig::Instance()->GetValueI(L"Globe", L"nAutoSaveTime", 0));
    {
        // While this second object lives, its folder is the current one and has no config, so a
        // remembered 10 would be wrong here. Its destructor brings the first folder back.
        MakerFolders other;
        EXPECT_EQ(0, VqConfig::Instance()->GetValueI(L"Globe", L"nAutoSaveTime", 0));
    }
    EXPECT_EQ(10, VqConfig::Instance()->GetValueI(L"Globe", L"nAutoSaveTime", 0));
}

TEST(VqConfigSample, ShippedSettings)
{
    // The defaults passed below differ from the expected values, so a key lost from the shipped
    // file fails the test.
    VqFile::CIniFile sample(CString::FromUtf8(MV_SOURCE_DIR "/sysdata/sysdata/VqConfig.ini"));
    EXPECT_EQ(L"true", sample.GetValue(L"DrawBarMode", L"ShowDrawBar"));
    EXPECT_EQ(10, sample.GetValueI(L"Globe", L"nAutoSaveTime", 0));
    EXPECT_FALSE(sample.GetValueB(L"Debug", L"bException", true));
    EXPECT_FALSE(sample.GetValueB(L"Debug", L"bReSetReg", true));
    EXPECT_EQ(0, sample.GetValueI(L"UpdateTip", L"Tip", 1));

    VqFile::CIniFile boot(CString::FromUtf8(MV_SOURCE_DIR "/sysdata/VQCAD_Boot.ini"));
    EXPECT_EQ(L"0", boot.GetValue(L"Run", L"NeedQuit"));
    EXPECT_EQ(0, boot.GetValueI(L"Run", L"RunModel", -1));
    EXPECT_FALSE(boot.HasValue(L"History", L"0"));
}

} // namespace
