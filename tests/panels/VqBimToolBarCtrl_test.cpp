// The ribbon bridge's button record and what it leaves in the shared file for the ribbon process.

#include "DrawerFixture.h"

#include "panels/VqBimToolBarCtrl.h"

#include "arx/AcApDocManager.h"
#include "maker/base/VqMfcFun.h"

#include <string>

namespace {

// One row of the record table. Each text is passed as given, so an empty string here stands for a
// field the caller leaves out.
struct RecordCase
{
    const char* name;
    const wchar_t* texts[5]; // name, image, small image, command, tip
    const wchar_t* record;
};

class BimToolBarRecords : public ::testing::TestWithParam<RecordCase>
{
};

TEST_P(BimToolBarRecords, JoinTheFieldsThatAreGivenWithTheTipLast)
{
    const RecordCase& c = GetParam();
    // The id is fixed at 1, which is why each expected record starts with Id@1#.
    EXPECT_EQ(CVqBimToolBarCtrl::BuildRecord(1, c.texts[0], c.texts[1], c.texts[2], c.texts[3], c.texts[4]),
              CString(c.record));
}

// A field that is given ends in #, except the tip, which closes the record bare. So NoTip ends in
// VQLOGIN# while EveryField ends in Tip@T, and an empty field leaves out its key as well.
INSTANTIATE_TEST_SUITE_P(
    Ribbon, BimToolBarRecords,
    ::testing::Values(RecordCase{"NameAndTip", {L"登录", L"", L"", L"", L"已登录"}, L"Id@1#Name@登录#Tip@已登录"},
                      RecordCase{"AllEmpty", {L"", L"", L"", L"", L""}, L"Id@1#"},
                      RecordCase{"EveryField",
                                 {L"N", L"a.png", L"b.png", L"VQLOGIN", L"T"},
                                 L"Id@1#Name@N#Image@a.png#SmallImage@b.png#Cmd@VQLOGIN#Tip@T"},
                      RecordCase{"NoTip", {L"N", L"", L"", L"VQLOGIN", L""}, L"Id@1#Name@N#Cmd@VQLOGIN#"}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

using BimToolBarTest = DrawerTest;

TEST_F(BimToolBarTest, EachUpdateOverwritesTheOneEntryAndAsksTheDrawingToPickItUp)
{
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    // The result is dropped here so that the search at the end looks at what a later call returns.
    RunCommandLine();
    WriteSysDataFile("Temp/toolbar.ini", "[StartInfo]\nToolbarHWnd=1234567\n");
    CVqBimToolBarCtrl bridge;
    EXPECT_EQ(bridge.GetToolbarWindow(), 1234567);
    ASSERT_TRUE(bridge.UpdataToolBarItem(7, L"登录", L"", L"", L"", L"未登录"));
    // The second update has another id and still lands in Updata0 with a count of 1, so id 7 is
    // gone from the file.
    ASSERT_TRUE(bridge.UpdataToolBarItem(8, L"退出", L"", L"", L"", L""));
    CString value;
    ASSERT_TRUE(VqMfc::Fun::ReadIniFileInfo(L"Updata", L"Updata0", value, bridge.GetIniPath()));
    EXPECT_EQ(value, L"Id@8#Name@退出#");
    ASSERT_TRUE(VqMfc::Fun::ReadIniFileInfo(L"Updata", L"UpdataCount", value, bridge.GetIniPath()));
    EXPECT_EQ(value, L"1");
    // The section written before the updates has to survive them.
    ASSERT_TRUE(VqMfc::Fun::ReadIniFileInfo(L"StartInfo", L"ToolbarHWnd", value, bridge.GetIniPath()));
    EXPECT_NE(RunCommandLine().Find(L"VQUPDATABIMTOOLBAR"), -1);
}

TEST_F(BimToolBarTest, ATextThatWouldSplitTheRecordIsRefusedAndNothingIsSent)
{
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    RunCommandLine();
    CVqBimToolBarCtrl bridge;
    // # ends a field, @ parts a key from its value, and a line break would end the entry in the
    // ini file.
    for (const wchar_t* bad : {L"a#b", L"a@b", L"a\nb"}) {
        EXPECT_FALSE(bridge.UpdataToolBarItem(1, bad, L"", L"", L"", L""));
        CString value;
        EXPECT_FALSE(VqMfc::Fun::ReadIniFileInfo(L"Updata", L"Updata0", value, bridge.GetIniPath()));
    }
    EXPECT_EQ(RunCommandLine().Find(L"VQUPDATABIMTOOLBAR"), -1);
}

} // namespace
