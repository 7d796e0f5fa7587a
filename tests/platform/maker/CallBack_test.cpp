/*
 * Registers function-pointer hooks with static callback classes, calls through them, and checks
 * both the hooked answers and the neutral ones given with no hook set. Hooks without a distinctive
 * return value append to a shared call list instead, which the fixture empties before each test.
 * The hook tables outlive a single test, so a hook left registered would upset later checks. The
 * first test therefore unregisters in every row, and the last one resets its class at both ends.
 */
#include "maker/callback/ManagePtOffset.h"
#include "maker/callback/RegGJ_GJInfo.h"
#include "maker/callback/SubCallBack.h"
#include "maker/callback/UICommonCallBack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Trace of the hooks that return nothing. Without it, a call that only reported success could not
// be told from one that really reached the hook.
std::vector<std::string> g_calls;

void Clear()
{
    g_calls.push_back("clear");
}
void Refresh()
{
    g_calls.push_back("refresh");
}
// Returns 7 rather than 1, so the check shows that the hook's own value is passed through and not
// reduced to a yes or no.
int Waiting()
{
    return 7;
}
// Reports through both channels: the return value says the hook answered, and the level written
// through the reference must reach the caller's variable.
int LevelSet(int& level)
{
    level = 3;
    return 1;
}
// Proves that all three references reach the hook: the size of the first array goes into the
// second, and the mode is overwritten.
int FloorRectify(CUIntArray& floors, CUIntArray& targets, int& mode)
{
    targets.Add(floors.GetSize());
    mode = 2;
    return 1;
}
// A sum of arguments with different magnitudes, so a dropped or altered argument changes the
// result: 100, 20 and 3 must give 123.
int SelComponent(int type, int id, int flag)
{
    return type + id + flag;
}
void ResetSel(int type, int id)
{
    g_calls.push_back("reset " + std::to_string(type) + " " + std::to_string(id));
}
// A marker address that is only compared and never dereferenced, so no window has to exist.
CWnd* PFInput()
{
    return reinterpret_cast<CWnd*>(0x10);
}
int SaveAs()
{
    return 5;
}

class CallBackTest : public ::testing::Test
{
protected:
    void SetUp() override { g_calls.clear(); }
};

// Each row registers its hook, checks that the hook answers, unregisters and checks the unregistered answer.
TEST_F(CallBackTest, RegistrationRoundTrips)
{
    // The members are plain function pointers, which only lambdas without captures convert to.
    // What a row needs must therefore be local to its lambda or global.
    struct Case
    {
        const char* name;
        void (*regist)();
        void (*unregist)();
        bool (*registered)();
    };
    // Each check must be false while its hook is unset and true while it is set, since the loop
    // runs the same function in both states. Where a check compares the pointer first, the &&
    // stops it from going on to call the hook.
    const Case cases[] = {
        {"point offset clear", [] { CManagePtOffset::RegistClearCallBack(Clear); },
         [] { CManagePtOffset::UnRegistClearCallBack(); },
         [] { return CManagePtOffset::GetClearCallBack() == Clear && CManagePtOffset::DoClearCallBack(); }},
        {"refresh component type", [] { CRegGJ_GJInfo::RegistReFreshComType2CallBack(Refresh); },
         [] { CRegGJ_GJInfo::UnRegistReFreshComType2CallBack(); },
         [] {
             return CRegGJ_GJInfo::GetReFreshComType2CallBack() == Refresh &&
                    CRegGJ_GJInfo::DoReFreshComType2();
         }},
        {"command waiting", [] { CRegGJ_GJInfo::RegHasCmdWaiting(Waiting); },
         [] { CRegGJ_GJInfo::UnRegHasCmdWaiting(); },
         [] { return CRegGJ_GJInfo::GetHasCmdWaiting() == Waiting && CRegGJ_GJInfo::HasCmdWaiting() == 7; }},
        {"level dialog", [] { SubCallBack::SubLogiKernel::RegistForLevelSet_Dlg(LevelSet); },
         [] { SubCallBack::SubLogiKernel::UnRegistForLevelSet_Dlg(); },
         [] {
             int level = 0;
             return SubCallBack::SubLogiKernel::CallLevelSet_Dlg(level) == 1 && level == 3;
         }},
        {"floor rectify dialog", [] { SubCallBack::SubLogiKernel::RegistForFloorRectify_Dlg(FloorRectify); },
         [] { SubCallBack::SubLogiKernel::UnRegistForFloorRectify_Dlg(); },
         [] {
             // Two floors go in, so the hook adds the size 2 as the only target and sets the mode
             // to 2. The targets must start empty for the size check of 1 to hold.
             CUIntArray floors;
             CUIntArray targets;
             floors.Add(1);
             floors.Add(2);
             int mode = 0;
             return SubCallBack::SubLogiKernel::CallFloorRectify_Dlg(floors, targets, mode) == 1 &&
                    mode == 2 && targets.GetSize() == 1 && targets[0] == 2;
         }},
        {"select component", [] { SubCallBack::SubUIControl::RegistForSelUI_Component(SelComponent); },
         [] { SubCallBack::SubUIControl::UnRegistForSelUI_Component(); },
         [] { return SubCallBack::SubUIControl::CallSelUI_Component(100, 20, 3) == 123; }},
        {"reset selection", [] { SubCallBack::SubUIControl::RegistForReSetUI_SelComponent(ResetSel); },
         [] { SubCallBack::SubUIControl::UnRegistForReSetUI_SelComponent(); },
         [] {
             // The call's own result is tested first, so without a hook the list is not examined.
             // With one, the last entry must carry both arguments in order.
             return SubCallBack::SubUIControl::CallReSetUI_SelComponent(101, 4) && !g_calls.empty() &&
                    g_calls.back() == "reset 101 4";
         }},
        {"flat-method input bar", [] { SubCallBack::SubUIControl::RegistForGetPFInputCtl(PFInput); },
         [] { SubCallBack::SubUIControl::UnRegistForGetPFInputCtl(); },
         [] { return SubCallBack::SubUIControl::CallGetPFInputCtl() == reinterpret_cast<CWnd*>(0x10); }},
        {"save after command", [] { SubCallBack::SubUIControl::RegistForSaveAsCurProject(SaveAs); },
         [] { SubCallBack::SubUIControl::UnRegistForSaveAsCurProject(); },
         [] {
             // This hook is fetched and not called by the class. The comparison with SaveAs must
             // come before hook(), because the pointer is null when nothing is registered.
             SubCallBack::SubUIControl::SaveAsCurProjectFun hook = nullptr;
             SubCallBack::SubUIControl::GetSaveAsCurProject(hook);
             return hook == SaveAs && hook() == 5;
         }},
    };
    for (const Case& c : cases) {
        // Fails if something earlier left the hook registered, which would make the check after
        // registration meaningless.
        EXPECT_FALSE(c.registered()) << c.name << " before";
        c.regist();
        EXPECT_TRUE(c.registered()) << c.name;
        c.unregist();
        EXPECT_FALSE(c.registered()) << c.name << " after";
    }
}

// Relies on no hook being registered when it starts, so these calls exercise the fallback answers.
TEST_F(CallBackTest, UnregisteredHooksAnswerNeutrally)
{
    EXPECT_FALSE(CManagePtOffset::DoClearCallBack());
    EXPECT_FALSE(CRegGJ_GJInfo::DoReFreshComType2());
    EXPECT_EQ(0, CRegGJ_GJInfo::HasCmdWaiting());
    // Starts at a value that no hook here writes, so finding 9 afterwards shows that the argument
    // was left untouched.
    int level = 9;
    EXPECT_EQ(0, SubCallBack::SubLogiKernel::CallLevelSet_Dlg(level));
    EXPECT_EQ(9, level);
    EXPECT_EQ(nullptr, SubCallBack::SubUIControl::CallGetPFInputCtl());
    // Starts non-null on purpose: only a getter that actively writes null can pass, not one that
    // leaves its argument alone.
    SubCallBack::SubUIControl::SaveAsCurProjectFun hook = SaveAs;
    SubCallBack::SubUIControl::GetSaveAsCurProject(hook);
    EXPECT_EQ(nullptr, hook);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(CallBackTest, UICommonCallBackDefaultsAndRegistrations)
{
    // Brings the static state to its defaults first, including the count of project-info calls,
    // which is later expected to be exactly 2.
    CUICommonCallBack::UnRegistAll();
    EXPECT_EQ(1, CUICommonCallBack::CallInitProject());
    EXPECT_EQ(1, CUICommonCallBack::CallCheckProjectInfo(L"d:\\p\\p.mvp"));
    EXPECT_FALSE(CUICommonCallBack::CallIsHoopsShow());

    // The hooks return the opposite of the defaults just checked, so a registration that was
    // ignored would show up.
    CUICommonCallBack::RegistInitProject([] { return 0; });
    // The answer depends on the path, which proves that the file name arrives: "ok" is absent from
    // the first path, giving 0, and found at index 3 of the second, giving 1.
    CUICommonCallBack::RegistCheckProjectInfo(
        [](const CString& file) { return file.Find(L"ok") >= 0 ? 1 : 0; });
    CUICommonCallBack::RegistIsHoopsShow([] { return true; });
    EXPECT_EQ(0, CUICommonCallBack::CallInitProject());
    EXPECT_EQ(0, CUICommonCallBack::CallCheckProjectInfo(L"d:\\p\\p.mvp"));
    EXPECT_EQ(1, CUICommonCallBack::CallCheckProjectInfo(L"d:\\ok\\p.mvp"));
    EXPECT_TRUE(CUICommonCallBack::CallIsHoopsShow());

    // No hook is registered for this call, yet its arguments are kept. The second call replaces
    // all the values of the first, while the count goes on to 2.
    CUICommonCallBack::CallSetProjectInfo(L"d:\\p", L"p", L".mvp", 1);
    CUICommonCallBack::CallSetProjectInfo(L"d:\\q", L"q", L"Morvane", 0);
    const CUICommonCallBack::ProjectInfo& last = CUICommonCallBack::GetLastProjectInfo();
    EXPECT_EQ(L"d:\\q", last.folder);
    EXPECT_EQ(L"q", last.name);
    EXPECT_EQ(L"Morvane", last.text);
    EXPECT_EQ(0, last.flag);
    EXPECT_EQ(2, last.count);

    // Closing comes first, so the open state seen afterwards must come from the open call and not
    // from a starting value.
    CUICommonCallBack::CallCloseReactor();
    EXPECT_FALSE(CUICommonCallBack::IsReactorOpen());
    CUICommonCallBack::CallOpenReactor();
    EXPECT_TRUE(CUICommonCallBack::IsReactorOpen());

    // Clears the recorded project info as well as the hooks, so the count is back to 0 for whoever
    // runs next.
    CUICommonCallBack::UnRegistAll();
    EXPECT_EQ(1, CUICommonCallBack::CallInitProject());
    EXPECT_EQ(0, CUICommonCallBack::GetLastProjectInfo().count);
}

} // namespace
