/*
 * Checks an in-memory table of typed fields and numbered rows. Floors builds a small set whose
 * rows are out of id order, and the tests read, convert, search and sort it through row numbers
 * that start at 1. A field has to be added before its values are set, and a row inserted before
 * its cells are written. Searches answer with a row number, or -1 when nothing matches.
 */
#include "maker/data/NDataModelDataSet.h"

#include <gtest/gtest.h>

namespace
{

// By id the rows run 3, 1, 2, and two of them share the height 3300, so a sort has both something
// to move and a tie to keep.
NDataModelDataSet Floors()
{
    NDataModelDataSet set;
    set.AddField(L"id", NDataModelDataSet::kFieldInteger);
    set.AddField(L"lcmc", NDataModelDataSet::kFieldText);
    set.AddField(L"cg", NDataModelDataSet::kFieldDouble);
    const std::tuple<int, const wchar_t*, double> rows[] = {{3, L"2", 3300}, {1, L"1", 4200}, {2, L"屋面", 3300}};
    for (const auto& [id, name, height] : rows)
    {
        // InsertRow(0) appends and returns the new row's number, here 1, 2 and 3 in turn.
        const int row = set.InsertRow(0);
        set.SetAsInteger(L"id", row, id);
        set.SetAsString(L"lcmc", row, name);
        set.SetAsDouble(L"cg", row, height);
    }
    return set;
}

TEST(NDataModelDataSetTest, RowsAreNumberedFromOne)
{
    NDataModelDataSet set = Floors();
    ASSERT_EQ(set.GetRowCount(), 3);
    EXPECT_EQ(set.GetAsInteger(L"id", 1), 3);
    EXPECT_EQ(set.GetAsInteger(L"ID", 3), 2) << "field names without case";
    // Just outside 1 to 3 on both sides: reads give an empty value, writes and deletes return
    // false.
    for (int row : {0, 4, -1})
    {
        SCOPED_TRACE(row);
        EXPECT_TRUE(set.GetAsString(L"lcmc", row).IsEmpty());
        EXPECT_FALSE(set.SetAsString(L"lcmc", row, L"x"));
        EXPECT_FALSE(set.DeleteRow(row));
    }
    EXPECT_EQ(set.InsertRow(1), 1);
    EXPECT_TRUE(set.IsNull(L"id", 1));
    EXPECT_EQ(set.GetAsInteger(L"id", 2), 3) << "the old first row moved down";
    EXPECT_TRUE(set.DeleteRow(1));
    EXPECT_EQ(set.GetRowCount(), 3);
    EXPECT_FALSE(set.SetAsString(L"nosuchfield", 1, L"x"));
}

TEST(NDataModelDataSetTest, ValuesConvertByFieldType)
{
    NDataModelDataSet set = Floors();
    const std::tuple<const wchar_t*, int, const wchar_t*> cases[] = {
        {L"id", 1, L"3"},
        {L"cg", 2, L"4200"},
        {L"lcmc", 3, L"屋面"},
    };
    for (const auto& [field, row, text] : cases)
        EXPECT_EQ(set.GetAsString(field, row), CString(text));
    ASSERT_TRUE(set.SetAsString(L"id", 1, L"42"));
    EXPECT_EQ(set.GetAsInteger(L"id", 1), 42);
    ASSERT_TRUE(set.SetAsString(L"cg", 1, L"2950.5"));
    EXPECT_DOUBLE_EQ(set.GetAsDouble(L"cg", 1), 2950.5);
    EXPECT_EQ(set.FindString(L"lcmc", L"屋面"), 3);
    EXPECT_EQ(set.FindInteger(L"id", 2), 3);
    EXPECT_EQ(set.FindInteger(L"id", 99), -1);
    EXPECT_EQ(set.FindString(L"nosuchfield", L"1"), -1);
}

// A search reads each cell as GetAsString and GetAsInt64 do, whatever the field's type.
TEST(NDataModelDataSetTest, SearchesReadCellsAsTheGettersDo)
{
    NDataModelDataSet set;
    set.AddField(L"Name", NDataModelDataSet::kFieldText);
    set.AddField(L"Count", NDataModelDataSet::kFieldInteger);
    set.AddField(L"Width", NDataModelDataSet::kFieldDouble);
    // Row 1 stays wholly null; it is the row that a search for empty text must find.
    set.InsertRow();
    const int named = set.InsertRow();
    set.SetAsString(L"name", named, L"VQWALL");
    set.SetAsInteger(L"count", named, 12);
    set.SetAsDouble(L"width", named, 2.5);
    const int text = set.InsertRow();
    set.SetAsString(L"name", text, L"12");
    struct Case
    {
        const wchar_t* field;
        const wchar_t* value;
        int row;
    };
    const Case cases[] = {
        {L"NAME", L"VQWALL", named}, {L"name", L"vqwall", -1}, {L"Name", L"", 1},
        {L"count", L"12", named},    {L"count", L"", 1},       {L"width", L"2.5", named},
        {L"name", L"12", text},      {L"nosuch", L"", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(set.FindString(c.field, c.value), c.row)
            << CString(c.field).ToUtf8() << " " << CString(c.value).ToUtf8();
    EXPECT_EQ(set.FindInteger(L"name", 12), text);
    EXPECT_EQ(set.FindInteger(L"count", 12), named);
    // 2.5 read as an integer is 2, so the search for 2 finds the row.
    EXPECT_EQ(set.FindInteger(L"width", 2), named);
    // Rows 1 and 3 hold no count, and a null cell does not match 0.
    EXPECT_EQ(set.FindInteger(L"count", 0), -1);
}

TEST(NDataModelDataSetTest, SortByKeysIsStable)
{
    NDataModelDataSet set = Floors();
    set.ResetSortField();
    // 1 sorts upwards and 0, below, downwards. The two 3300 rows keep their order 3, 2 and 4200
    // comes last, giving 3, 2, 1.
    ASSERT_TRUE(set.AddSortField(L"cg", 1));
    set.Sort();
    EXPECT_EQ(set.GetAsInteger(L"id", 1), 3) << "equal heights keep their order";
    EXPECT_EQ(set.GetAsInteger(L"id", 2), 2);
    EXPECT_EQ(set.GetAsInteger(L"id", 3), 1);

    set.ResetSortField();
    ASSERT_TRUE(set.AddSortField(L"cg", 0));
    // The second key now has to swap 3 and 2, which tie on the first.
    ASSERT_TRUE(set.AddSortField(L"id", 1));
    set.Sort();
    EXPECT_EQ(set.GetAsInteger(L"id", 1), 1);
    EXPECT_EQ(set.GetAsInteger(L"id", 2), 2);
    EXPECT_EQ(set.GetAsInteger(L"id", 3), 3);
    EXPECT_FALSE(set.AddSortField(L"nosuchfield", 1));
}

TEST(NDataModelDataSetTest, XmlEscapesValues)
{
    NDataModelDataSet set;
    set.AddField(L"bz", NDataModelDataSet::kFieldText);
    set.SetAsString(L"bz", set.InsertRow(0), L"B<300>&\"H\"");
    const CString xml = set.SaveDataSetXMLBuf();
    // Each special character is escaped exactly once: the ampersands that the escaping itself
    // brings in are not escaped again.
    EXPECT_NE(xml.Find(L"<Value>B&lt;300&gt;&amp;&quot;H&quot;</Value>"), -1) << xml.ToUtf8();
}

} // namespace
