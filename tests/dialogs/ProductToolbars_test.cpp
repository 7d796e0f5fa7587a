// The product's toolbars through the host's automation model, as the toolbar command window changes them.

#include "dialogs/ToolsCommand.h"

#include "platform/maker/MakerFolders.h"

#include "arx/AcadMenuGroups.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class ProductToolbarsTest : public ::testing::Test
{
protected:
    void SetUp() override { acedGetAcadApplication()->Reset(); }
    void TearDown() override { acedGetAcadApplication()->Reset(); }

    // Writes the menu text to a file, since the application loads menus by path. The temporary
    // stream closes before the load, and a second call in the same test would overwrite the file.
    IAcadMenuGroup* Load(const std::string& xml)
    {
        const std::filesystem::path file = m_folders.Root() / "menu.cuix";
        std::ofstream(file, std::ios::binary) << xml;
        CString error;
        return acedGetAcadApplication()->LoadMenuGroup(CString::FromUtf8(file.string()), error);
    }
    // GetBitmaps fills both sizes and the large one is ignored here. The index must belong to an
    // existing button.
    static CString SmallBitmap(IAcadToolbar* toolbar, int index)
    {
        CString small, large;
        toolbar->Item(index)->GetBitmaps(small, large);
        return small;
    }

    mvtest::MakerFolders m_folders;
    CToolsCommand m_tools;
};

TEST_F(ProductToolbarsTest, WithoutTheProductGroupNothingChangesAndTheFlagStays)
{
    Load(R"(<MenuGroup Name="OTHER"><Toolbar Name="常用"><Button Name="保存"/></Toolbar></MenuGroup>)");
    // 7 is neither shown nor hidden, so any write to the flag would be noticed.
    int visible = 7;
    m_tools.GetToolBarVisible(L"常用", visible);
    EXPECT_EQ(visible, 7);
    m_tools.SetToolBarVisible(L"常用", 0);
    // Group 0 is the host's own, so the group loaded above is at index 1.
    EXPECT_TRUE(acedGetAcadApplication()->MenuGroup(1)->Toolbar(0)->Visible());
}

TEST_F(ProductToolbarsTest, EveryToolbarOfTheNameIsShownOrHiddenAndTheLastOneAnswers)
{
    // The group name is in lower case here, so the lookup must ignore case. Two toolbars share one
    // name, and the third shows that other names are not touched.
    IAcadMenuGroup* group = Load(R"(<MenuGroup Name="korvel_gj"><Toolbar Name="显示控制"/><Toolbar Name="显示控制"/>)"
                                 R"(<Toolbar Name="常用"/></MenuGroup>)");
    ASSERT_NE(group, nullptr);
    m_tools.SetToolBarVisible(L"显示控制", 0);
    EXPECT_FALSE(group->Toolbar(0)->Visible());
    EXPECT_FALSE(group->Toolbar(1)->Visible());
    EXPECT_TRUE(group->Toolbar(2)->Visible());
    // Now the first toolbar of the name is hidden and the second shown. Since the flag starts at
    // 0, the answer 1 has to come from the last match.
    group->Toolbar(1)->SetVisible(true);
    int visible = 0;
    m_tools.GetToolBarVisible(L"显示控制", visible);
    EXPECT_EQ(visible, 1);
}

TEST_F(ProductToolbarsTest, UndoAndRedoGetTheirOwnPictures)
{
    // This group is called KORVEL_SL, not KORVEL_GJ, and its buttons must get their pictures too.
    IAcadMenuGroup* group =
        Load(R"(<MenuGroup Name="KORVEL_SL"><Toolbar Name="常用"><Button Name="后退"/><Button Name="前进"/>)"
             R"(</Toolbar></MenuGroup>)");
    ASSERT_NE(group, nullptr);
    m_tools.SetAllToolBarBmp();
    // Find gives -1 when the text is missing. Just the end of the path is compared, because the
    // folder in front of it depends on the test's setup.
    EXPECT_NE(SmallBitmap(group->Toolbar(0), 0).Find(L"\\menu\\bmp\\use\\houtui.bmp"), -1);
    EXPECT_NE(SmallBitmap(group->Toolbar(0), 1).Find(L"\\menu\\bmp\\use\\qianjin.bmp"), -1);
}

TEST_F(ProductToolbarsTest, TheSwitchToolbarIsMadeOnceAndDockedAtTheTop)
{
    // The second call must find the toolbar made by the first. Otherwise the counts below would be
    // 2.
    m_tools.AddCADSwitchToolBar();
    m_tools.AddCADSwitchToolBar();
    IAcadMenuGroup* acad = acedGetAcadApplication()->MenuGroup(0);
    ASSERT_EQ(acad->ToolbarCount(), 1);
    IAcadToolbar* toolbar = acad->Toolbar(0);
    EXPECT_EQ(toolbar->GetDockStatus(), IAcadToolbar::kDockStatusTop);
    ASSERT_EQ(toolbar->Count(), 1);
    // The trailing space belongs to the macro: in a menu macro it acts as Enter and starts the
    // command.
    EXPECT_EQ(toolbar->Item(0)->Macro(), CString(L"_VQ_ZRCADJM "));
    EXPECT_NE(toolbar->Name().Find(L"CAD界面切换"), -1);
}

} // namespace
