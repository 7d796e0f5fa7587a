#include "controls/TreeListItem.h"

#include "maker/base/VQMemoryManager.h"

#include <gtest/gtest.h>

namespace {

TEST(TreeListItem, BuildXmlWritesLeafAndParentForms)
{
    CTreeListItem root;
    CTreeListItem* child = MV_NEW(CTreeListItem);
    child->SetText(L"a\"b");
    child->SetData(7);
    child->SetItemNormalColor(0x0000FF);
    CString leaf;
    child->BuildXML(leaf);
    EXPECT_EQ(leaf.Left(16), CString(L"<section Name=\"a"));
    EXPECT_GE(leaf.Find(L"a&quot;b"), 0);
    EXPECT_GE(leaf.Find(L"clrnormal=\"255,0,0\""), 0);
    EXPECT_EQ(leaf.Right(6), CString(L" /> \r\n"));
    child->SetParent(&root);
    CString parent;
    root.BuildXML(parent);
    EXPECT_GE(parent.Find(L" > \r\n<section"), 0);
    EXPECT_EQ(parent.Right(12), CString(L"</section>\r\n"));
    child->SetParent(nullptr);
    CString again;
    root.BuildXML(again);
    EXPECT_EQ(again.Right(6), CString(L" /> \r\n"));
    MvDelete(child);
}

TEST(TreeListItem, TreeOperationsKeepOrderAndIndent)
{
    CTreeListItem root;
    root.SetItemIndent(-12);
    CTreeListItem* a = MV_NEW(CTreeListItem);
    CTreeListItem* b = MV_NEW(CTreeListItem);
    CTreeListItem* a1 = MV_NEW(CTreeListItem);
    a->SetParent(&root);
    b->SetParent(&root);
    a1->SetParent(a);
    EXPECT_EQ(a->GetItemIndent(), 0);
    EXPECT_EQ(a1->GetItemIndent(), 12);
    VqArray<CTreeListItem*> all;
    root.GetChilds(all, 1);
    ASSERT_EQ(all.length(), 3);
    EXPECT_EQ(all[0], a);
    EXPECT_EQ(all[1], b);
    EXPECT_EQ(all[2], a1);
    EXPECT_EQ(a->GetNextSiblingItem(), b);
    EXPECT_EQ(b->GetNextSiblingItem(), nullptr);
    VqArray<CTreeListItem*> siblings;
    a->GetSiblingItems(siblings);
    ASSERT_EQ(siblings.length(), 1);
    EXPECT_EQ(siblings[0], b);
    a->SetSelFrameColor(0x123456);
    CTreeListItem* copy = a->clone();
    EXPECT_EQ(copy->GetSelFrameColor(), 0xE6BDA2u);
    EXPECT_EQ(copy->HasChildItems(), 1);
    EXPECT_NE(copy->GetChildEdit()[0], a1);
    copy->ReleaseChilds();
    MvDelete(copy);
    const size_t before = CVQMemoryManager::GetLiveCount();
    root.ReleaseChilds();
    EXPECT_EQ(root.HasChildItems(), 0);
    EXPECT_EQ(CVQMemoryManager::GetLiveCount(), before - 3);
}

} // namespace
