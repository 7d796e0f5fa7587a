#include "MakerFolders.h"

#include "maker/soft/VQStartArx_Fun.h"
#include "support/CaseName.h"
#include "support/MessageBoxes.h"

#include "arx/AcEdCommandStack.h"
#include "arx/ArxHost.h"
#include "maker/base/VqMfcFun.h"
#include "win32/UiDriver.h"
#include "win32/WinUser.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

TEST(CVQStartArx_Fun, NamesTheAddInLoadedLast)
{
    mvtest::MakerFolders folders;
    const auto library = std::filesystem::path("/usr/lib/x86_64-linux-gnu/libz.so.1");
    if (!std::filesystem::exists(library))
        GTEST_SKIP() << "no small shared library to load";
    const auto first = folders.Root() / "First.arx";
    const auto second = folders.Root() / "Second.ARX";
    std::filesystem::copy_file(library, first);
    std::filesystem::copy_file(library, second);

    void* a = dlopen(first.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(CString::FromUtf8(first.string()), CVQStartArx_Fun::GetLastLoadArxPath());
    void* b = dlopen(second.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(CString::FromUtf8(second.string()), CVQStartArx_Fun::GetLastLoadArxPath());
    dlclose(b);
    EXPECT_EQ(CString::FromUtf8(first.string()), CVQStartArx_Fun::GetLastLoadArxPath());
    dlclose(a);
}

} // namespace

namespace {

int g_weightRuns = 0;

void WeightBody()
{
    ++g_weightRuns;
}

// A system-data folder with an aliases file, the module's command VQ_GJ_Weight registered, and the
// message boxes and the command line recorded.
class OwnCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_weightRuns = 0;
        mvarx::ResetCommandLine();
        mvarx::SetTranscriptWriter([this](const CString& text) { m_transcript += text.ToUtf8(); });
        m_driver.SetCancelWhenExhausted(true);
        acedRegCmds->addCommand(L"TESTVQ", L"VQ_GJ_Weight", L"VQ_GJ_Weight", ACRX_CMD_TRANSPARENT,
                                &WeightBody);
    }
    void TearDown() override
    {
        CVQStartArx_Fun::UnRegAllOwnCommand();
        acedRegCmds->removeGroup(L"TESTVQ");
        mvarx::SetTranscriptWriter(nullptr);
        mvarx::ResetCommandLine();
    }

    std::filesystem::path AliasFile() const
    {
        return m_folders.SysDataPath() / "Userdata" / "OwnCommand.ini";
    }
    std::vector<std::string> Messages() const { return mvtest::MessageBoxTexts(m_driver); }
    static std::vector<std::wstring> AliasNames()
    {
        std::vector<std::wstring> names;
        std::unique_ptr<AcEdCommandIterator> it(acedRegCmds->iterator());
        for (; !it->done(); it->next())
            if (std::wstring(it->commandGroup()) == CVQStartArx_Fun::kOwnCommandGroup)
                names.push_back(it->command()->globalName());
        return names;
    }
    static bool IsAlias(const wchar_t* name)
    {
        const AcEdCommand* command = acedRegCmds->lookupCmd(name);
        return command && std::wstring(command->groupName()) == CVQStartArx_Fun::kOwnCommandGroup;
    }

    mvtest::MakerFolders m_folders;
    mvplatform::ScriptedUiDriver m_driver;
    mvplatform::ScopedUiDriver m_scoped{m_driver};
    std::string m_transcript;
};

struct RefusedAliasCase
{
    const char* name;
    std::string file;
    const wchar_t* command;
    const wchar_t* alias;
    const char* message;
};

void PrintTo(const RefusedAliasCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedAliasTest : public OwnCommandTest, public ::testing::WithParamInterface<RefusedAliasCase>
{
};

TEST_P(RefusedAliasTest, IsToldAndLeavesTheFileAndTheRegisteredAliasesAsTheyWere)
{
    const RefusedAliasCase& row = GetParam();
    mvtest::MakerFolders::WriteText(AliasFile(), row.file);
    CVQStartArx_Fun::RegAllOwnCommand();
    const std::vector<std::wstring> before = AliasNames();
    m_driver.ExpectMessageBox(IDOK);

    EXPECT_EQ(CVQStartArx_Fun::RegOwnCommand(row.command, row.alias), 0);

    EXPECT_EQ(Messages(), std::vector<std::string>{row.message});
    EXPECT_EQ(mvtest::MakerFolders::ReadText(AliasFile()), row.file);
    EXPECT_EQ(AliasNames(), before);
}

const std::string kTwoAliases = "[OwnCommand]\r\nVQ_GJ_WEIGHT=GW\r\nVQ_SEARCHGJ=GS\r\n";

INSTANTIATE_TEST_SUITE_P(
    Rules, RefusedAliasTest,
    ::testing::Values(
        RefusedAliasCase{"empty alias", kTwoAliases, L"VQ_GJ_WEIGHT", L"  ", "命令别名不能为空!"},
        RefusedAliasCase{"no command", kTwoAliases, L"", L"ZL", "没有要设置别名的命令!"},
        RefusedAliasCase{"a blank inside", kTwoAliases, L"VQ_GJ_WEIGHT", L"Z L",
                         "命令别名“Z L”只能由字母、数字、下划线和减号组成，并以字母开头!"},
        RefusedAliasCase{"a digit first", kTwoAliases, L"VQ_GJ_WEIGHT", L"1ZL",
                         "命令别名“1ZL”只能由字母、数字、下划线和减号组成，并以字母开头!"},
        RefusedAliasCase{"a Chinese alias", kTwoAliases, L"VQ_GJ_WEIGHT", L"重量",
                         "命令别名“重量”只能由字母、数字、下划线和减号组成，并以字母开头!"},
        RefusedAliasCase{"a host command", kTwoAliases, L"VQ_GJ_WEIGHT", L"regen",
                         "命令别名“regen”与已有命令同名，不能使用!"},
        RefusedAliasCase{"a system variable", kTwoAliases, L"VQ_GJ_WEIGHT", L"CMDECHO",
                         "命令别名“CMDECHO”与已有命令同名，不能使用!"},
        RefusedAliasCase{"a module command", kTwoAliases, L"VQ_SEARCHGJ", L"vq_gj_weight",
                         "命令别名“vq_gj_weight”与已有命令同名，不能使用!"},
        RefusedAliasCase{"another command's alias", kTwoAliases, L"VQ_GJ_WEIGHT", L"gs",
                         "命令别名“gs”已是命令“VQ_SEARCHGJ”的别名!"},
        RefusedAliasCase{"another command's alias in blanks", kTwoAliases, L"VQ_GJ_WEIGHT", L" GS ",
                         "命令别名“GS”已是命令“VQ_SEARCHGJ”的别名!"},
        RefusedAliasCase{"a file that is not text", std::string("[OwnCommand]\nGW\0\x01\x02=x\n", 21),
                         L"VQ_GJ_WEIGHT", L"ZL",
                         "用户命令别名文件Userdata\\OwnCommand.ini不是文本文件，命令别名未保存!"},
        RefusedAliasCase{"a file in no encoding", "[OwnCommand]\n\xFF\xFF\xFF=x\n", L"VQ_GJ_WEIGHT", L"ZL",
                         "用户命令别名文件Userdata\\OwnCommand.ini不是文本文件，命令别名未保存!"}),
    mvtest::CaseName{});

TEST_F(OwnCommandTest, ANewAliasIsStoredAndRunsItsCommandInPlaceOfTheOldOne)
{
    mvtest::MakerFolders::WriteText(AliasFile(), "; the user's aliases\r\n" + kTwoAliases);
    EXPECT_EQ(CVQStartArx_Fun::RegAllOwnCommand(), 2);
    ASSERT_TRUE(IsAlias(L"GW"));

    EXPECT_EQ(CVQStartArx_Fun::RegOwnCommand(L"VQ_GJ_WEIGHT", L" zl "), 1);

    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(mvtest::MakerFolders::ReadText(AliasFile()),
              "; the user's aliases\r\n[OwnCommand]\r\nVQ_GJ_WEIGHT=zl\r\nVQ_SEARCHGJ=GS\r\n");
    EXPECT_FALSE(IsAlias(L"GW"));
    EXPECT_TRUE(mvarx::RunCommand(L"ZL"));
    EXPECT_EQ(g_weightRuns, 1);
    // Its own alias again is no clash.
    EXPECT_EQ(CVQStartArx_Fun::RegOwnCommand(L"VQ_GJ_WEIGHT", L"ZL"), 1);
}

TEST_F(OwnCommandTest, AnAliasOfAHostCommandRunsThatCommand)
{
    ASSERT_EQ(CVQStartArx_Fun::RegOwnCommand(L"REGEN", L"RG"), 1);
    EXPECT_TRUE(mvarx::RunCommand(L"rg"));
    EXPECT_NE(m_transcript.find("Regenerating model."), std::string::npos) << m_transcript;
}

TEST_F(OwnCommandTest, TheFirstAliasMakesTheFileAndItsFolder)
{
    ASSERT_FALSE(std::filesystem::exists(AliasFile().parent_path()));
    EXPECT_EQ(CVQStartArx_Fun::RegOwnCommand(L"VQ_GJ_WEIGHT", L"ZL"), 1);
    CString stored;
    EXPECT_TRUE(VqMfc::Fun::ReadIniFileInfo(L"OwnCommand", L"VQ_GJ_WEIGHT", stored,
                                            CVQStartArx_Fun::GetOwnCommandFilePath()));
    EXPECT_EQ(stored, CString(L"ZL"));
}

TEST_F(OwnCommandTest, AFileThatCannotBeWrittenIsToldAndTheAliasIsNotRegistered)
{
    // A folder where the file should be: nothing can be read from it or written to it.
    std::filesystem::create_directories(AliasFile());
    m_driver.ExpectMessageBox(IDOK);
    EXPECT_EQ(CVQStartArx_Fun::RegOwnCommand(L"VQ_GJ_WEIGHT", L"ZL"), 0);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"用户命令别名文件Userdata\\OwnCommand.ini无法写入，命令别名未保存!"});
    EXPECT_TRUE(AliasNames().empty());
    EXPECT_TRUE(std::filesystem::is_directory(AliasFile()));
}

TEST_F(OwnCommandTest, LoadingRegistersTheGoodAliasesAndTellsTheOthers)
{
    mvtest::MakerFolders::WriteText(AliasFile(),
                                    "[OwnCommand]\nVQ_GJ_WEIGHT=GW\nVQ_SEARCHGJ=gw\nVQOPEN=OPEN\n"
                                    "VQSAVE=\nVQ_GJ_WEIGHT=XX\nREGEN=RG\n");
    EXPECT_EQ(CVQStartArx_Fun::RegAllOwnCommand(), 2);
    EXPECT_TRUE(IsAlias(L"GW"));
    EXPECT_TRUE(IsAlias(L"RG"));
    EXPECT_FALSE(IsAlias(L"XX"));
    EXPECT_NE(m_transcript.find("命令VQ_SEARCHGJ的别名gw未注册：命令别名“gw”已是命令“VQ_GJ_WEIGHT”的别名!"),
              std::string::npos)
        << m_transcript;
    EXPECT_NE(m_transcript.find("命令VQOPEN的别名OPEN未注册：命令别名“OPEN”与已有命令同名，不能使用!"),
              std::string::npos);
    EXPECT_TRUE(Messages().empty());
    CVQStartArx_Fun::UnRegAllOwnCommand();
    EXPECT_FALSE(IsAlias(L"GW"));
    EXPECT_FALSE(acedRegCmds->hasGroup(CVQStartArx_Fun::kOwnCommandGroup));
}

} // namespace
