#include "controls/TreeListItem.h"

#include "maker/base/VQMemoryManager.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
    EXPECT_EQ(CTreeListItem::ParseColorUtf8(CString(GetParam().text).ToUtf8(), kDefault), GetParam().expected)
        << "an attribute's UTF-8 text reads as its wide text does";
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
                      ColorCase{"long digits", L"0000255,0,0", kDefault},
                      ColorCase{"full-width digits", L"１,2,3", kDefault},
                      ColorCase{"chinese comma", L"1，2,3", kDefault}),
    mvtest::CaseName());

namespace {

// A box as wide as the extent of one text and as tall as some lines of the name.
struct TextLinesCase
{
    const char* name;
    const wchar_t* text;
    const wchar_t* widthOf;
    double rowInLines;
    size_t lines;
    bool whole;
};

class TextLinesTest : public ::testing::TestWithParam<TextLinesCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr)); }

    int Width(const CString& text) { return m_dc.GetTextExtent(text).cx; }

    CDC m_dc;
};

CString WithoutBlanks(CString text)
{
    text.Remove(L' ');
    return text;
}

} // namespace

TEST_P(TextLinesTest, ANameIsShortenedOnlyWhenTwoLinesCannotHoldIt)
{
    const TextLinesCase& c = GetParam();
    const CSize box(Width(c.widthOf), static_cast<int>(m_dc.GetTextExtent(c.text).cy * c.rowInLines));
    const std::vector<CString> lines = CTreeListItem::TextLines(&m_dc, c.text, box);
    ASSERT_EQ(lines.size(), c.lines);
    CString joined;
    for (const CString& line : lines) {
        EXPECT_LE(Width(line), std::max(box.cx, Width(L"\u2026"))) << line.ToUtf8();
        joined += line;
    }
    if (c.whole) {
        EXPECT_EQ(WithoutBlanks(joined), WithoutBlanks(c.text)) << joined.ToUtf8();
        return;
    }
    ASSERT_EQ(joined.Right(1), CString(L"\u2026"));
    const CString shown = WithoutBlanks(joined.Left(joined.GetLength() - 1));
    EXPECT_LT(shown.GetLength(), WithoutBlanks(c.text).GetLength());
    EXPECT_EQ(WithoutBlanks(c.text).Left(shown.GetLength()), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLinesTest,
    ::testing::Values(
        TextLinesCase{"a name that just fits stays on one line", L"园区设施", L"园区设施", 2.5, 1, true},
        TextLinesCase{"a short name in a wide box", L"传感器", L"园区设施设施", 1.0, 1, true},
        TextLinesCase{"a long name takes two lines", L"园区设施", L"园区设", 2.5, 2, true},
        TextLinesCase{"a name of two halves", L"园区设施", L"园区", 2.0, 2, true},
        TextLinesCase{"a latin name breaks at its blank", L"Pipe Fence", L"Pipe Fen", 2.5, 2, true},
        TextLinesCase{"too long for two lines ends in an ellipsis", L"园区设施点状设施", L"园区", 2.5, 2, false},
        TextLinesCase{"a row a little short of two lines", L"园区设施", L"园区", 1.9, 2, true},
        TextLinesCase{"a row of one line ends in an ellipsis", L"园区设施", L"园区", 1.5, 1, false},
        TextLinesCase{"a box narrower than a character", L"园区设施", L".", 2.5, 1, false}),
    mvtest::CaseName());
