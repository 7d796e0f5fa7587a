// The toolbar tree as it opens with nothing loaded, and an entry it does not know.

#include "dialogs/Dialog_Tools_Control.h"

#include "platform/maker/MakerFolders.h"

#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The item data, not the position, identifies an entry: the third one, 偏移设置, carries 6, because
// the values jump from 1 to 6.
TEST(ToolsControlTest, OpensWithEveryEntryClearWhenNothingIsShownAndAnUnknownValueSaysError)
{
    mvtest::MakerFolders folders;
    mvplatform::ScriptedUiDriver driver;
    mvplatform::ScopedUiDriver scoped{driver};
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, L"host", WS_POPUP, 0, 0, 300, 300, nullptr, nullptr));
    CDialog_Tools_Control dialog(&host);
    ASSERT_TRUE(dialog.Create(IDD_DIALOG_TOOLS_CONTROL, &host));
    CGJType_TreeCtrl& tree = dialog.GetTree();
    std::vector<std::string> entries;
    std::vector<DWORD_PTR> values;
    // Walks the top level only, in display order, filling two parallel lists; an entry placed
    // below another would be missed here.
    for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item)) {
        entries.push_back(tree.GetItemText(item).ToUtf8());
        values.push_back(tree.GetItemData(item));
        EXPECT_EQ(tree.TreeCtrl_GetCheckState(item), 0) << entries.back() << " is not loaded";
    }
    EXPECT_EQ(entries, (std::vector<std::string>{"CAD常用编辑", "VQ常用编辑", "偏移设置", "中文工具栏", "属性工具栏",
                                                 "构件显示控制"}));
    EXPECT_EQ(values, (std::vector<DWORD_PTR>{0, 1, 6, 7, 8, 9}));
    CString caption;
    dialog.GetWindowText(caption);
    // Only the last three characters are compared, so whatever stands before them in the caption
    // is left open.
    EXPECT_EQ(caption.Right(3), L"工具栏");

    driver.ExpectMessageBox(IDOK);
    // The largest value in the tree is 9, so 10 belongs to no entry and has to end in the message
    // box queued above.
    dialog.ApplyEntry(10, 1);
    ASSERT_EQ(driver.Seen().size(), 1u);
    EXPECT_EQ(driver.Seen()[0], L"messagebox: Error");
    dialog.DestroyWindow();
    host.DestroyWindow();
}

} // namespace
