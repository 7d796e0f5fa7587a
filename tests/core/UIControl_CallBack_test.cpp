// The facade's callback slots: each registration rule, the default of each caller while its slot is
// empty, and the open-project list.

#include "core/UIControl_Function.h"

#include "maker/ui/GfxOutBarCtrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using F = CUIControl_Function;

// Which callback ran last: 0 none, 1 the first, 2 the second.
int g_called = 0;

template <int N> int Int()
{
    g_called = N;
    return 10 * N;
}
template <int N> int IntOfInt(int)
{
    g_called = N;
    return 10 * N;
}
template <int N> void Void()
{
    g_called = N;
}
template <int N> void VoidOfInt(int)
{
    g_called = N;
}
template <int N> int IntOfText(CString&)
{
    g_called = N;
    return 10 * N;
}
template <int N> int IntOfConstText(const CString&)
{
    g_called = N;
    return 10 * N;
}
template <int N> void VoidOfConstText(const CString&)
{
    g_called = N;
}
template <int N> void VoidOfIntInt(int, int)
{
    g_called = N;
}
template <int N> int Vegetation(int&, int&, CString&)
{
    g_called = N;
    return 10 * N;
}
template <int N> int Hoops(int, const CString&)
{
    g_called = N;
    return 10 * N;
}
template <int N> int Node(CAnalyseCADMenu::CCADMenuTreeNode*)
{
    g_called = N;
    return 10 * N;
}
template <int N> void Layer(AcDbDatabase*)
{
    g_called = N;
}
template <int N> int ExternDrawBar(CGfxOutBarCtrl&, const CDWordArray&)
{
    g_called = N;
    return 10 * N;
}
template <int N> int FolderChange(CGfxOutBarCtrl&, int)
{
    g_called = N;
    return 10 * N;
}
template <int N> int ExternTab(CWnd*, CStringArray&, CArray<CWnd*>&, CUIntArray&)
{
    g_called = N;
    return 10 * N;
}

CGfxOutBarCtrl& OutBar()
{
    static CGfxOutBarCtrl bar;
    return bar;
}

template <int N> AcDbDatabaseReactor* Reactor()
{
    g_called = N;
    return reinterpret_cast<AcDbDatabaseReactor*>(static_cast<intptr_t>(0x1000 * N));
}

enum class Rule {
    Overwrite,        // O
    KeepFirst,        // K
    RefuseWhenSet,    // F
    RefuseStoredNull, // F*
    RefuseNullOrSet,  // N
    KeepFirstNoValue, // V
};

// What a caller gives back: the callback's own result, a fixed value, or nothing to look at.
constexpr int kOwnResult = -999;
constexpr int kNoResult = -998;

struct SlotCase
{
    const char* name;
    Rule rule;
    std::function<int(int which)> reg; // which: 0 null, 1 the first callback, 2 the second
    std::function<int()> unreg;
    std::function<int()> call;
    int unsetResult;  // the caller's result with the slot empty
    int calledResult; // with a callback: kOwnResult (10 for the first, 20 for the second) or a value
};

void PrintTo(const SlotCase& c, std::ostream* os)
{
    *os << c.name;
}

template <class Fn> Fn Pick(int which, Fn first, Fn second)
{
    return which == 0 ? nullptr : which == 1 ? first : second;
}

// Registration results of a rule: first callback into an empty slot, second into a set one, null into
// an empty slot.
struct RuleResults
{
    int first;
    int second;
    int null;
    bool secondWins;
};

RuleResults ResultsOf(Rule rule)
{
    switch (rule) {
    case Rule::Overwrite:
        return {1, 1, 1, true};
    case Rule::KeepFirst:
        return {1, 1, 1, false};
    case Rule::RefuseWhenSet:
        return {1, 0, 1, false};
    case Rule::RefuseStoredNull:
        return {1, 0, 0, false};
    case Rule::RefuseNullOrSet:
        return {1, 0, 0, false};
    case Rule::KeepFirstNoValue:
        return {kNoResult, kNoResult, kNoResult, false};
    }
    return {};
}

#define VOID_REG(call)                                                                                       \
    [](int w) {                                                                                              \
        call;                                                                                                \
        return kNoResult;                                                                                    \
    }
#define VOID_CALL(call)                                                                                      \
    [] {                                                                                                     \
        call;                                                                                                \
        return kNoResult;                                                                                    \
    }

std::vector<SlotCase> Slots()
{
    return {
        {"SetGJPropCtrl", Rule::RefuseNullOrSet,
         [](int w) { return F::RegistSetGJPropCtrlCallBack(Pick(w, &IntOfInt<1>, &IntOfInt<2>)); },
         [] { return F::UnRegistSetGJPropCtrlCallBack(); }, [] { return F::SetGJPropCtrl_Fun(5); }, 0,
         kOwnResult},
        {"SaveGJPropCtrl", Rule::RefuseNullOrSet,
         [](int w) { return F::RegistSaveGJPropCtrlCallBack(Pick(w, &Int<1>, &Int<2>)); },
         [] { return F::UnRegistSaveGJPropCtrlCallBack(); }, [] { return F::SaveGJPropCtrl_Fun(); }, 0,
         kOwnResult},
        {"InitExternDrawBar", Rule::Overwrite,
         [](int w) {
             return F::RegistInitExternDrawBarCallBack(Pick(w, &ExternDrawBar<1>, &ExternDrawBar<2>));
         },
         [] { return F::UnRegistInitExternDrawBarCallBack(); },
         [] {
             CDWordArray types;
             return F::DoInitExternDrawBar(OutBar(), types);
         },
         0, kOwnResult},
        {"FolderChange", Rule::Overwrite,
         [](int w) { return F::RegistFolderChangeCallBack(Pick(w, &FolderChange<1>, &FolderChange<2>)); },
         [] { return F::UnRegistFolderChangeCallBack(); }, [] { return F::CalFolderChange(OutBar(), 2); }, 1,
         1},
        {"InitExternTab", Rule::RefuseWhenSet,
         [](int w) { return F::RegistInitExternTabCallBack(Pick(w, &ExternTab<1>, &ExternTab<2>)); },
         [] { return F::UnRegistInitExternTabCallBack(); },
         [] {
             CStringArray names;
             CArray<CWnd*> pages;
             CUIntArray ids;
             return F::DoInitExternTab(nullptr, names, pages, ids);
         },
         0, kOwnResult},
        {"FloorChange", Rule::Overwrite,
         [](int w) { return F::RegistFloorChangeCallBack(Pick(w, &IntOfInt<1>, &IntOfInt<2>)); },
         [] { return F::UnRegistFloorChangeCallBack(); }, [] { return F::CalFloorChange(3); }, 1, 1},
        {"CloseProject", Rule::Overwrite,
         [](int w) { return F::RegistCloseProjectCallBack(Pick(w, &Int<1>, &Int<2>)); },
         [] { return F::UnRegistCloseProjectCallBack(); }, [] { return F::CalCloseProject(); }, 1, 1},
        {"BeforeCloseProject", Rule::Overwrite,
         [](int w) { return F::RegistBeforeCloseProject(Pick(w, &Int<1>, &Int<2>)); },
         [] { return F::UnRegistBeforeCloseProject(); }, [] { return F::CalBeforeCloseProject(); }, 1, 1},
        {"BeforeFloorChange", Rule::Overwrite,
         [](int w) { return F::RegistBeforeFloorChange(Pick(w, &Int<1>, &Int<2>)); },
         [] { return F::UnRegistBeforeFloorChange(); }, [] { return F::CalBeforeFloorChange(); }, 1, 1},
        {"SetEmptyComId", Rule::KeepFirst,
         [](int w) { return F::RegistSetEmptyComIdCallBack(Pick(w, &Int<1>, &Int<2>)); },
         [] { return F::UnRegistSetEmptyComIdCallBack(); }, VOID_CALL(F::SetEmptyComId()), kNoResult,
         kNoResult},
        {"QoOwnCommond", Rule::KeepFirst,
         [](int w) { return F::RegistQoOwnCommond(Pick(w, &Node<1>, &Node<2>)); },
         [] { return F::UnRegistQoOwnCommond(); }, [] { return F::DoQoOwnCommond(nullptr); }, 0, kOwnResult},
        {"QoAfterChangeFloor", Rule::KeepFirst,
         [](int w) { return F::RegistDoQoAfterChangeFloor(Pick(w, &Int<1>, &Int<2>)); },
         [] { return F::UnRegistQoAfterChangeFloor(); }, [] { return F::DoQoAfterChangeFloor(); }, 0,
         kOwnResult},
        {"QoGetTemplateInfo", Rule::KeepFirst,
         [](int w) { return F::RegistDoQoGetTemplateInfo(Pick(w, &IntOfText<1>, &IntOfText<2>)); },
         [] { return F::UnRegistQoGetTemplateInfo(); },
         [] {
             CString info;
             return F::DoQoGetTemplateInfo(info);
         },
         0, kOwnResult},
        {"SelVegetation", Rule::RefuseWhenSet,
         [](int w) { return F::RegistSelVegetationFun(Pick(w, &Vegetation<1>, &Vegetation<2>)); },
         [] { return F::UnRegistSelVegetationFun(); },
         [] {
             int a = 0, b = 0;
             CString text;
             return F::DoSelVegetation(a, b, text);
         },
         0, kOwnResult},
        {"Additional", Rule::RefuseWhenSet,
         [](int w) { return F::RegistAdditionalFun(Pick(w, &Void<1>, &Void<2>)); },
         [] { return F::UnRegistAdditionalFun(); }, [] { return F::DoAdditionalFun(); }, 0, 1},
        {"IsInHoopsShow", Rule::RefuseWhenSet,
         [](int w) { return F::RegIsInHoopsShow(Pick(w, &Hoops<1>, &Hoops<2>)); },
         [] { return F::UnRegIsInHoopsShow(); }, [] { return F::DoIsInHoopsShow(1, L"m"); }, 0, kOwnResult},
        {"EndHoopsShow", Rule::Overwrite,
         [](int w) { return F::RegEndHoopsShow(Pick(w, &Void<1>, &Void<2>)); },
         [] { return F::UnRegEndHoopsShow(); }, [] { return F::DoEndHoopsShow(); }, 0, 1},
        {"GetOtherDbReactor", Rule::RefuseWhenSet,
         [](int w) { return F::RegistGetOtherDbReactor(Pick(w, &Reactor<1>, &Reactor<2>)); },
         [] { return F::UnRegistGetOtherDbReactor(); },
         [] { return static_cast<int>(reinterpret_cast<intptr_t>(F::DoGetOtherDbReactor()) / 0x100); }, 0,
         kOwnResult},
        {"FinishedDelComid", Rule::RefuseWhenSet,
         [](int w) { return F::RegFinishedDelComid(Pick(w, &IntOfInt<1>, &IntOfInt<2>)); },
         [] { return F::UnRegFinishedDelComid(); }, [] { return F::DoFinishedDelComid(4); }, 0, kOwnResult},
        {"FinishedAddComid", Rule::RefuseWhenSet,
         [](int w) { return F::RegFinishedAddComid(Pick(w, &IntOfInt<1>, &IntOfInt<2>)); },
         [] { return F::UnRegFinishedAddComid(); }, [] { return F::DoFinishedAddComid(4); }, 0, kOwnResult},
        {"ClearTextrueIniCache", Rule::RefuseWhenSet,
         [](int w) { return F::RegClearTextrueIniCache(Pick(w, &Void<1>, &Void<2>)); },
         [] { return F::UnRegClearTextrueIniCache(); }, VOID_CALL(F::DoClearTextrueIniCache()), kNoResult,
         kNoResult},
        {"OnDrawBarTabSelect", Rule::RefuseWhenSet,
         [](int w) { return F::RegOnDrawBarTabSelect(Pick(w, &IntOfInt<1>, &IntOfInt<2>)); },
         [] { return F::UnRegOnDrawBarTabSelect(); }, [] { return F::DoOnDrawBatTabSelect(0); }, 0,
         kOwnResult},
        {"SetDrawBarShowModel", Rule::RefuseWhenSet,
         [](int w) { return F::RegSetDrawBarShowModel(Pick(w, &IntOfInt<1>, &IntOfInt<2>)); },
         [] { return F::UnRegSetDrawBarShowModel(); }, [] { return F::DoSetDrawBarShowModel(1); }, 0,
         kOwnResult},
        {"ShowCheckDlg", Rule::KeepFirst,
         [](int w) { return F::RegistShowCheckDlg(Pick(w, &IntOfConstText<1>, &IntOfConstText<2>)); },
         [] { return F::UnRegistShowCheckDlg(); }, [] { return F::CallBackShowCheckDlg(L"x"); }, 0,
         kOwnResult},
        {"StageHasChanged", Rule::RefuseWhenSet,
         [](int w) { return F::RegStageHasChanged(Pick(w, &VoidOfIntInt<1>, &VoidOfIntInt<2>)); },
         [] { return F::UnRegStageHasChanged(); }, VOID_CALL(F::DoStageHasChanged(1, 2)), kNoResult,
         kNoResult},
        {"FinishProjectSetting", Rule::RefuseStoredNull,
         [](int w) { return F::RegFinishProjectSetting(Pick(w, &Void<1>, &Void<2>)); },
         [] { return F::UnRegFinishProjectSetting(); }, VOID_CALL(F::DoFinishProjectSetting()), kNoResult,
         kNoResult},
        {"DoXSetCurComId", Rule::Overwrite,
         [](int w) { return F::RegistDoXSetCurComId(Pick(w, &VoidOfInt<1>, &VoidOfInt<2>)); },
         [] { return F::UnRegistDoXSetCurComId(); }, VOID_CALL(F::CallBackDoXSetCurComId(7)), kNoResult,
         kNoResult},
        {"RUVBuildShowControl", Rule::RefuseStoredNull,
         [](int w) { return F::RegRUVBuildShowControl(Pick(w, &VoidOfInt<1>, &VoidOfInt<2>)); },
         [] { return F::UnRegRUVBuildShowControl(); }, VOID_CALL(F::RUVBuildShowControl(1)), kNoResult,
         kNoResult},
        {"AfterStartCAD", Rule::RefuseStoredNull,
         [](int w) { return F::RegAfterStartCAD(Pick(w, &Void<1>, &Void<2>)); },
         [] { return F::UnRegAfterStartCAD(); }, VOID_CALL(F::AfterStartCAD()), kNoResult, kNoResult},
        {"GetNewProjectMode", Rule::RefuseStoredNull,
         [](int w) { return F::RegGetNewProjectMode(Pick(w, &IntOfText<1>, &IntOfText<2>)); },
         [] { return F::UnRegGetNewProjectMode(); },
         [] {
             CString mode;
             return F::GetNewProjectMode(mode);
         },
         -1, kOwnResult},
        {"CreateDefLayer", Rule::KeepFirstNoValue,
         VOID_REG(F::RegCreateDefLayer(Pick(w, &Layer<1>, &Layer<2>))),
         [] {
             F::UnRegCreateDefLayer();
             return kNoResult;
         },
         VOID_CALL(F::CreateDefLayer(nullptr)), kNoResult, kNoResult},
        {"FlushPriceShow", Rule::KeepFirstNoValue,
         VOID_REG(F::RegFlushPriceShow(Pick(w, &Void<1>, &Void<2>))),
         [] {
             F::UnRegFlushPriceShow();
             return kNoResult;
         },
         VOID_CALL(F::FlushPriceShow()), kNoResult, kNoResult},
        {"PanoramaUploadReturn", Rule::RefuseStoredNull,
         [](int w) { return F::RegPanoramaUploadReturn(Pick(w, &VoidOfConstText<1>, &VoidOfConstText<2>)); },
         [] { return F::UnRegPanoramaUploadReturn(); }, VOID_CALL(F::PanoramaUploadFileReturn(L"r")),
         kNoResult, kNoResult},
        {"PanoramaGetProjectReturn", Rule::RefuseStoredNull,
         [](int w) {
             return F::RegPanoramaGetProjectReturn(Pick(w, &VoidOfConstText<1>, &VoidOfConstText<2>));
         },
         [] { return F::UnRegPanoramaGetProjectReturn(); }, VOID_CALL(F::PanoramaGetProjectReturn(L"r")),
         kNoResult, kNoResult},
        {"RUVAfterInitProject", Rule::RefuseStoredNull,
         [](int w) { return F::RegRUVAfterInitProject(Pick(w, &Void<1>, &Void<2>)); },
         [] { return F::UnRUVAfterInitProject(); }, VOID_CALL(F::RUVAfterInitProjectCallBack()), kNoResult,
         kNoResult},
    };
}

class CallBackSlotTest : public ::testing::TestWithParam<SlotCase>
{
protected:
    void SetUp() override
    {
        F::ClearAllCallBacks();
        g_called = 0;
    }
    void TearDown() override { F::ClearAllCallBacks(); }

    // Calls the slot's caller; the result and which callback ran.
    std::pair<int, int> Call() const
    {
        g_called = 0;
        const int result = GetParam().call();
        return {result, g_called};
    }
    int Expected(int which) const
    {
        const SlotCase& slot = GetParam();
        if (which == 0)
            return slot.unsetResult;
        return slot.calledResult == kOwnResult ? 10 * which : slot.calledResult;
    }
    int ExpectedFromReactor(int which) const { return which == 0 ? 0 : 0x10 * which; }
    int ResultFor(int which) const
    {
        return std::string(GetParam().name) == "GetOtherDbReactor" ? ExpectedFromReactor(which)
                                                                   : Expected(which);
    }
};

TEST_P(CallBackSlotTest, EmptySlotGivesItsDefault)
{
    const auto [result, called] = Call();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(result, ResultFor(0));
}

TEST_P(CallBackSlotTest, RegistrationsFollowTheSlotsRule)
{
    const SlotCase& slot = GetParam();
    const RuleResults rule = ResultsOf(slot.rule);

    EXPECT_EQ(slot.reg(1), rule.first);
    auto [result, called] = Call();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(result, ResultFor(1));

    EXPECT_EQ(slot.reg(2), rule.second);
    std::tie(result, called) = Call();
    const int winner = rule.secondWins ? 2 : 1;
    EXPECT_EQ(called, winner);
    EXPECT_EQ(result, ResultFor(winner));

    const int unregistered = slot.unreg();
    if (slot.rule != Rule::KeepFirstNoValue) {
        EXPECT_EQ(unregistered, 1);
    }
    std::tie(result, called) = Call();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(result, ResultFor(0));
}

TEST_P(CallBackSlotTest, NullIntoAnEmptySlot)
{
    const SlotCase& slot = GetParam();
    EXPECT_EQ(slot.reg(0), ResultsOf(slot.rule).null);
    const auto [result, called] = Call();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(result, ResultFor(0));
    // A stored null does not count as set: the next registration is taken.
    if (slot.rule != Rule::RefuseNullOrSet && slot.rule != Rule::KeepFirstNoValue) {
        EXPECT_EQ(slot.reg(1), ResultsOf(slot.rule).first);
    }
}

INSTANTIATE_TEST_SUITE_P(Slots, CallBackSlotTest, ::testing::ValuesIn(Slots()),
                         [](const ::testing::TestParamInfo<SlotCase>& info) {
                             return std::string(info.param.name);
                         });

std::vector<int> g_order;
template <int N> int Record()
{
    g_order.push_back(N);
    return 0;
}
int RegistersAnother()
{
    g_order.push_back(9);
    F::RegistOpenProjectCallBack(&Record<3>);
    return 0;
}

class OpenProjectListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        F::ClearAllCallBacks();
        g_order.clear();
    }
    void TearDown() override { F::ClearAllCallBacks(); }
};

TEST_F(OpenProjectListTest, CallsEveryEntryInOrderSkippingNull)
{
    EXPECT_EQ(F::RegistOpenProjectCallBack(&Record<1>), 1);
    EXPECT_EQ(F::RegistOpenProjectCallBack(nullptr), 1);
    EXPECT_EQ(F::RegistOpenProjectCallBack(&Record<2>), 1);
    EXPECT_EQ(F::RegistOpenProjectCallBack(&Record<1>), 1);
    EXPECT_EQ(F::CalOpenProject(), 1);
    EXPECT_EQ(g_order, (std::vector<int>{1, 2, 1}));
}

TEST_F(OpenProjectListTest, OneUnregistrationRemovesTheFirstEqualEntry)
{
    F::RegistOpenProjectCallBack(&Record<1>);
    F::RegistOpenProjectCallBack(&Record<2>);
    F::RegistOpenProjectCallBack(&Record<1>);
    EXPECT_EQ(F::UnRegistOpenProjectCallBack(&Record<1>), 1);
    F::CalOpenProject();
    EXPECT_EQ(g_order, (std::vector<int>{2, 1}));
    g_order.clear();
    EXPECT_EQ(F::UnRegistOpenProjectCallBack(&Record<3>), 1);
    F::CalOpenProject();
    EXPECT_EQ(g_order, (std::vector<int>{2, 1}));
}

TEST_F(OpenProjectListTest, ACallbackThatRegistersAnotherDoesNotDisturbTheWalk)
{
    F::RegistOpenProjectCallBack(&RegistersAnother);
    F::RegistOpenProjectCallBack(&Record<1>);
    F::CalOpenProject();
    EXPECT_EQ(g_order, (std::vector<int>{9, 1}));
    g_order.clear();
    F::UnRegistOpenProjectCallBack(&RegistersAnother);
    F::CalOpenProject();
    EXPECT_EQ(g_order, (std::vector<int>{1, 3}));
}

TEST_F(OpenProjectListTest, BeforeFloorChangeCallsOnlyItsOwnSlot)
{
    F::RegistBeforeCloseProject(&Record<1>);
    F::RegistOpenProjectCallBack(&Record<2>);
    EXPECT_EQ(F::CalBeforeFloorChange(), 1);
    EXPECT_TRUE(g_order.empty());
}

} // namespace
