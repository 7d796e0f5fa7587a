#include "MakerFolders.h"

#include "maker/context/ProjectVar.h"

#include <gtest/gtest.h>

namespace {

using mvtest::MakerFolders;

class CProjectVarTest : public ::testing::Test
{
protected:
    void WriteBoot(const std::string& text)
    {
        MakerFolders::WriteText(folders.SysDataPath() / "VQCAD_Boot.ini", text);
    }

    MakerFolders folders;
};

TEST_F(CProjectVarTest, RunModeComesFromTheBootFile)
{
    struct Case
    {
        const char* boot;
        int expected;
    };
    const Case cases[] = {
        {"[Run]\nEdition=4\n", 4},
        {"[Run]\nEdition=8\nNeedQuit=0\n", 8},
        {"[Run]\nEdition=\n", 0},
        {"[Run]\nNeedQuit=1\n", 0},
        // The hand-over's switch says new or open, whatever the edition.
        {"[Run]\nEdition=8\nRunModel=0\n", 8},
        {"[Run]\nEdition=7\nRunModel=1\n", 7},
        {"[Run]\nRunModel=8\n", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        WriteBoot(c.boot);
        CProjectVar::ResetRunMode();
        EXPECT_EQ(c.expected, CProjectVar::GetRunMode()) << c.boot;
    }
}

TEST_F(CProjectVarTest, SetRunModeOverridesUntilReset)
{
    WriteBoot("[Run]\nEdition=3\nRunModel=1\n");
    EXPECT_EQ(3, CProjectVar::GetRunMode());
    CProjectVar::SetRunMode(7);
    EXPECT_EQ(7, CProjectVar::Instance()->GetRunMode());
    CProjectVar::ResetRunMode();
    EXPECT_EQ(3, CProjectVar::GetRunMode());
}

TEST_F(CProjectVarTest, OwnCommandFlagAndSettings)
{
    CProjectVar* vars = CProjectVar::Instance();
    vars->SetIsVQCommand(1);
    EXPECT_EQ(1, vars->GetIsVQCommand());
    vars->SetIsVQCommand(0);
    EXPECT_EQ(0, vars->GetIsVQCommand());

    MakerFolders::WriteText(folders.SysDataPath() / "sysdata" / "VqConfig.ini",
                            "[GangJin]\nCalMode2=2\n[Globe]\nnWXTEJTType=2\n");
    vars->ReadGangJinCalMode2Var();
    EXPECT_EQ(2, vars->GetGangJinCalMode2());
    EXPECT_EQ(CProjectVar::WXTEJT_WK, CProjectVar::GetWXTEJTType());

    vars->SetLogin_UsePwd(L"u", L"p");
    vars->LogOut();
    CString user = L"x";
    CString password = L"y";
    vars->GetLogin_UsePwd(user, password);
    EXPECT_TRUE(user.IsEmpty());
    EXPECT_TRUE(password.IsEmpty());
}

} // namespace
