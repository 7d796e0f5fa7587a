#include "controls/TreeListItem.h"

#include "maker/base/VQMemoryManager.h"
#include "support/CaseName.h"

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

namespace {

struct ColorCase
{
    const char* name;
    const wchar_t* text;
    COLORREF expected;
};

class ColorTextTest : public ::testing::TestWithParam<ColorCase>
{
};

constexpr COLORREF kDefault = RGB(1, 2, 3);

} // namespace

TEST_P(ColorTextTest, ReadsThreeNumbersFrom0To255OrGivesTheDefault)
{
    EXPECT_EQ(CTreeListItem::ParseColorText(GetParam().text, kDefault), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColorTextTest,
    ::testing::Values(ColorCase{"red in the low byte", L"255,0,0", 0x0000FF},
                      ColorCase{"blue in the high byte", L"0,0,255", 0xFF0000},
                      ColorCase{"spaces around numbers", L" 10, 20 ,30 ", RGB(10, 20, 30)},
                      ColorCase{"empty", L"", kDefault}, ColorCase{"two parts", L"1,2", kDefault},
                      ColorCase{"four parts", L"1,2,3,4", kDefault}, ColorCase{"above 255", L"256,0,0", kDefault},
                      ColorCase{"negative", L"-1,0,0", kDefault}, ColorCase{"letters", L"a,b,c", kDefault},
                      ColorCase{"empty part", L"1,,3", kDefault}, ColorCase{"trailing comma", L"1,2,3,", kDefault},
                      ColorCase{"space inside a number", L"1 0,2,3", kDefault},
                      ColorCase{"long digits", L"0000255,0,0", kDefault}),
    mvtest::CaseName());
