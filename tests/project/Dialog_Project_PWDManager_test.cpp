/*
 * Drives the password manager dialog on real project folders with scripted input and checks what
 * it shows, returns and stores. Each table row seeds a password digest, runs the dialog, compares
 * the message and the main file, then reopens the project to prove that the stored digest and the
 * check code still fit together. Two further tests take away the main file, or the project itself,
 * and expect a refusal.
 */
#include "ProjectFixture.h"
#include "support/CaseName.h"

#include "project/Dialog_Project_PWD.h"
#include "project/Dialog_Project_PWDManager.h"

#include "maker/Maker.h"
#include "win32/Windows.h"

#include <filesystem>

namespace {

// One row of the table. Only password and afterward may be null; the three typed texts are
// dereferenced by the test, so an empty field is written as L"".
struct ChangeCase
{
    const char* name;
    const wchar_t* password; // the project's password before, null for none
    const wchar_t* oldText;
    const wchar_t* newText;
    const wchar_t* repeat;
    const wchar_t* message;   // the message shown
    const wchar_t* afterward; // the password afterwards, null for none
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class PasswordManagerTest : public ProjectTest, public ::testing::WithParamInterface<ChangeCase>
{
protected:
    // Writes the digest directly, without the dialog under test, then refreshes the check code so
    // that the project is consistent before the dialog runs. An ASSERT here leaves only this
    // helper, not the calling test.
    void SetPassword(const wchar_t* password)
    {
        ASSERT_TRUE(Control()->WriteMainFileInfo(
            L"Project", L"ProjectPWD", password ? VQDataEncodeFun::VQMD5::GetMD5Text(password) : CString()));
        ASSERT_EQ(Control()->UpdateProjectPWDCode(), 1);
    }
    INT_PTR RunManager(const wchar_t* oldText, const wchar_t* newText, const wchar_t* repeat)
    {
        Ui().ExpectDialog(IDD_DIALOG_PROJECT_PWDMANAGER, IDOK,
                          {{IDC_EDIT_PWD_OLD, oldText}, {IDC_EDIT_PWD_NEW, newText}, {IDC_EDIT_PWD_REPEAT, repeat}});
        CDialog_Project_PWDManager manager;
        return manager.DoModal();
    }
    // Closes the project and opens it again, typing the password when it asks for one; whether it opened
    // and whether it asked.
    bool Reopen(const std::string& folder, const wchar_t* typed, bool& asked)
    {
        Control()->CloseCurProject();
        Control()->ClearConnectProjectInfo();
        if (typed)
            Ui().ExpectDialog(IDD_DIALOG_PROJECT_PWD, IDOK, {{IDC_EDIT_PROJECT_PWD, typed}});
        // The list of seen dialogs grows through the whole test, so only entries added from this
        // point on can tell whether this opening asked.
        const std::size_t before = Ui().Seen().size();
        const bool opened = Control()->OpenProject(MainFileOf(folder)) == PROJECT_DONE;
        asked = false;
        for (std::size_t i = before; i < Ui().Seen().size(); ++i)
            asked = asked || Ui().Seen()[i].Find(L"dialog 265") == 0;
        return opened;
    }
};

TEST_P(PasswordManagerTest, ChangesThePasswordOnlyWithTheOldOneAndTwoEqualNewOnes)
{
    const ChangeCase& c = GetParam();
    CreateProject("Safe");
    SetPassword(c.password);
    // The expected result follows from the message: the success text means IDOK, each other text
    // IDCANCEL. "RepeatDiffers" therefore expects IDCANCEL without a column of its own.
    const bool changed = CString(c.message) == L"密码修改成功";
    EXPECT_EQ(RunManager(c.oldText, c.newText, c.repeat), changed ? IDOK : IDCANCEL);
    EXPECT_TRUE(Shown(c.message));
    const CString stored = MainKey("Safe", L"Project", L"ProjectPWD");
    // No password is stored as an empty value, not as the digest of an empty text.
    EXPECT_EQ(stored, c.afterward ? VQDataEncodeFun::VQMD5::GetMD5Text(c.afterward) : CString());
    // No typed text reaches the file.
    for (const wchar_t* typed : {c.oldText, c.newText, c.repeat})
        if (*typed) {
            EXPECT_LT(stored.Find(typed), 0);
        }

    // The project opens afterwards with the password it has then, and the check code fits it.
    bool asked = false;
    // With a null afterward no password reply is scripted, so the project has to open without
    // asking.
    EXPECT_TRUE(Reopen("Safe", c.afterward, asked));
    EXPECT_EQ(asked, c.afterward != nullptr);
    int match = 0;
    ASSERT_EQ(Control()->CheckProjectPWDCode(match), 1);
    EXPECT_EQ(match, 1);
}

// "OldInAnotherLetterCase" pins that letter case counts, and "OldLeftEmpty" gives two equal new
// texts so that only the old password can be the cause of the refusal.
INSTANTIATE_TEST_SUITE_P(
    Changes, PasswordManagerTest,
    ::testing::Values(
        ChangeCase{"SetOnAProjectWithout", nullptr, L"", L"Secret", L"Secret", L"密码修改成功", L"Secret"},
        ChangeCase{"EmptyOnAProjectWithoutWritesEmpty", nullptr, L"", L"", L"", L"密码修改成功", nullptr},
        ChangeCase{"OldGivenWhereThereIsNone", nullptr, L"guess", L"Secret", L"Secret", L"旧密码输入错误!", nullptr},
        ChangeCase{"Changed", L"Secret", L"Secret", L"Other", L"Other", L"密码修改成功", L"Other"},
        ChangeCase{"Removed", L"Secret", L"Secret", L"", L"", L"密码修改成功", nullptr},
        ChangeCase{"OldInAnotherLetterCase", L"Secret", L"secret", L"Other", L"Other", L"旧密码输入错误!", L"Secret"},
        ChangeCase{"OldLeftEmpty", L"Secret", L"", L"", L"", L"旧密码输入错误!", L"Secret"},
        ChangeCase{"RepeatDiffers", L"Secret", L"Secret", L"Other", L"other", L"两次输入的密码不一样!", L"Secret"}),
    mvtest::CaseName());

TEST_F(ProjectTest, ThePasswordManagerRefusesWhenTheMainFileCannotBeRead)
{
    CreateProject("Lost");
    const std::filesystem::path mainFile = Posix("Lost/Lost" + Control()->GetProjectExt().ToUtf8());
    ASSERT_TRUE(std::filesystem::remove(mainFile));
    // An empty old password suits this project and the new ones agree, so the missing file is the
    // only reason left to refuse.
    Ui().ExpectDialog(IDD_DIALOG_PROJECT_PWDMANAGER, IDOK,
                      {{IDC_EDIT_PWD_OLD, L""}, {IDC_EDIT_PWD_NEW, L"Secret"}, {IDC_EDIT_PWD_REPEAT, L"Secret"}});
    CDialog_Project_PWDManager manager;
    EXPECT_EQ(manager.DoModal(), IDCANCEL);
    EXPECT_TRUE(Shown(L"工程文件读取失败!"));
    EXPECT_FALSE(Shown(L"密码修改成功"));
    // A lost main file is not made again with only a password in it.
    EXPECT_FALSE(std::filesystem::exists(mainFile));
}

TEST_F(ProjectTest, ThePasswordManagerWithoutAProjectSaysSo)
{
    Ui().ExpectDialog(IDD_DIALOG_PROJECT_PWDMANAGER, IDOK,
                      {{IDC_EDIT_PWD_OLD, L""}, {IDC_EDIT_PWD_NEW, L"Secret"}, {IDC_EDIT_PWD_REPEAT, L"Secret"}});
    CDialog_Project_PWDManager manager;
    EXPECT_EQ(manager.DoModal(), IDCANCEL);
    EXPECT_TRUE(Shown(L"工程文件读取失败!"));
}

} // namespace
