/*
 * Holds a table as rows of cells, where the field's type decides which member of a cell carries
 * the value. The text and number setters convert what they are given to that type and clear the
 * null flag; the getters convert back, with null reading as empty or zero. Every row has exactly
 * one cell per field, which AddField and InsertRow keep up, so a field index found by name is
 * valid in any row. Row numbers start at 1 and shift when rows are inserted, deleted or sorted,
 * while the vectors beneath count from 0.
 */
#include "maker/data/NDataModelDataSet.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>

namespace
{
// GetAsBlob returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<unsigned char> kNoBytes;

// The text is walked once, character by character, so an ampersand brought in by an entity is not
// escaped again.
void AppendXmlEscaped(CString& out, const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const wchar_t c = text[i];
        switch (c)
        {
        case L'&':
            out += L"&amp;";
            break;
        case L'<':
            out += L"&lt;";
            break;
        case L'>':
            out += L"&gt;";
            break;
        case L'"':
            out += L"&quot;";
            break;
        default:
            out += c;
        }
    }
}

// A cell's value as GetAsString and GetAsInt64 give it for a field of the type.
template <typename Cell> CString TextOf(const Cell& cell, int type)
{
    if (cell.null)
        return CString();
    switch (type)
    {
    case NDataModelDataSet::kFieldInteger: {
        CString text;
        text.Format(L"%lld", static_cast<long long>(cell.integer));
        return text;
    }
    case NDataModelDataSet::kFieldDouble: {
        CString text;
        // Fifteen significant digits keep decimal input readable: 0.1 gives 0.1, where seventeen
        // would give 0.10000000000000001.
        text.Format(L"%.15g", cell.real);
        return text;
    }
    case NDataModelDataSet::kFieldBlob:
        return CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(cell.blob.data()), cell.blob.size()));
    default:
        return cell.text;
    }
}

template <typename Cell> std::int64_t Int64Of(const Cell& cell, int type)
{
    if (cell.null)
        return 0;
    switch (type)
    {
    case NDataModelDataSet::kFieldInteger:
        return cell.integer;
    case NDataModelDataSet::kFieldDouble:
        // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
        return static_cast<std::int64_t>(cell.real);
    default:
        // Reads the leading decimal number of the text: 12abc gives 12, and text that starts with
        // no number gives 0.
        return std::wcstoll(TextOf(cell, type).GetString(), nullptr, 10);
    }
}
} // namespace

// A name already present, in whatever case, gives back the existing index and keeps the existing
// type. New fields go at the end, so indexes held by the sort keys stay right.
int NDataModelDataSet::AddField(const CString& name, int type)
{
    const int existing = GetFieldIndex(name);
    if (existing >= 0)
        return existing;
    m_fields.push_back({name, type});
    // Rows already there get a null cell for the new field; without it, indexing them by that
    // field would run past their end.
    for (auto& row : m_rows)
        row.emplace_back();
    return GetFieldCount() - 1;
}

int NDataModelDataSet::GetFieldIndex(const CString& name) const
{
    // Callers mostly name a field as it was added: that spelling is found first, by plain comparison.
    // No two fields have the same name without regard to case, so either pass finds the one field.
    for (size_t i = 0; i < m_fields.size(); ++i)
    {
        if (m_fields[i].name.str() == name.str())
            return static_cast<int>(i);
    }
    // Names that differ in length never match without regard to case: most fields are passed over unread.
    for (size_t i = 0; i < m_fields.size(); ++i)
    {
        if (m_fields[i].name.GetLength() == name.GetLength() && m_fields[i].name.CompareNoCase(name) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

CString NDataModelDataSet::GetFieldName(int index) const
{
    return index >= 0 && index < GetFieldCount() ? m_fields[static_cast<size_t>(index)].name : CString();
}

int NDataModelDataSet::GetFieldType(int index) const
{
    return index >= 0 && index < GetFieldCount() ? m_fields[static_cast<size_t>(index)].type : 0;
}

// Any number outside 1 to the row count appends, not only 0. With three rows, InsertRow(2) returns
// 2 and moves the old row 2 to 3, while InsertRow(9) appends and returns 4.
int NDataModelDataSet::InsertRow(int row)
{
    std::vector<Cell> cells(m_fields.size());
    if (row >= 1 && row <= GetRowCount())
    {
        m_rows.insert(m_rows.begin() + (row - 1), std::move(cells));
        return row;
    }
    m_rows.push_back(std::move(cells));
    return GetRowCount();
}

BOOL NDataModelDataSet::DeleteRow(int row)
{
    if (!IsValidRow(row))
        return FALSE;
    // The rows after it move down by one number, so a loop that deletes as it goes should run from
    // the last row to the first.
    m_rows.erase(m_rows.begin() + (row - 1));
    return TRUE;
}

// The pointer is good only until rows are inserted, deleted or sorted or a field is added, as each
// of these can move cells.
NDataModelDataSet::Cell* NDataModelDataSet::CellAt(const CString& field, int row)
{
    const int index = GetFieldIndex(field);
    if (index < 0 || !IsValidRow(row))
        return nullptr;
    return &m_rows[static_cast<size_t>(row - 1)][static_cast<size_t>(index)];
}

const NDataModelDataSet::Cell* NDataModelDataSet::CellAt(const CString& field, int row) const
{
    // The cast is only to share the lookup: the other overload changes nothing, and the result is
    // const again.
    return const_cast<NDataModelDataSet*>(this)->CellAt(field, row);
}

CString NDataModelDataSet::GetAsString(const CString& field, int row) const
{
    const int index = GetFieldIndex(field);
    if (index < 0 || !IsValidRow(row))
        return CString();
    return TextOf(m_rows[static_cast<size_t>(row - 1)][static_cast<size_t>(index)], GetFieldType(index));
}

BOOL NDataModelDataSet::SetAsString(const CString& field, int row, const CString& value)
{
    Cell* cell = CellAt(field, row);
    if (!cell)
        return FALSE;
    switch (GetFieldType(GetFieldIndex(field)))
    {
    case kFieldInteger:
        // Text without a leading number is stored as 0 and, through the line after the switch, as
        // a value that is not null.
        cell->integer = std::wcstoll(value.GetString(), nullptr, 10);
        break;
    case kFieldDouble:
        cell->real = std::wcstod(value.GetString(), nullptr);
        break;
    case kFieldBlob: {
        const std::string bytes = value.ToUtf8();
        cell->blob.assign(bytes.begin(), bytes.end());
        break;
    }
    default:
        cell->text = value;
    }
    cell->null = false;
    return TRUE;
}

int NDataModelDataSet::GetAsInteger(const CString& field, int row) const
{
    // Narrowed to int; a column whose values may exceed that range is read with GetAsInt64.
    return static_cast<int>(GetAsInt64(field, row));
}

BOOL NDataModelDataSet::SetAsInteger(const CString& field, int row, int value)
{
    return SetAsInt64(field, row, value);
}

std::int64_t NDataModelDataSet::GetAsInt64(const CString& field, int row) const
{
    const int index = GetFieldIndex(field);
    if (index < 0 || !IsValidRow(row))
        return 0;
    return Int64Of(m_rows[static_cast<size_t>(row - 1)][static_cast<size_t>(index)], GetFieldType(index));
}

BOOL NDataModelDataSet::SetAsInt64(const CString& field, int row, std::int64_t value)
{
    Cell* cell = CellAt(field, row);
    if (!cell)
        return FALSE;
    switch (GetFieldType(GetFieldIndex(field)))
    {
    case kFieldInteger:
        cell->integer = value;
        cell->null = false;
        return TRUE;
    case kFieldDouble:
        cell->real = static_cast<double>(value);
        cell->null = false;
        return TRUE;
    // Text and binary fields take the number as decimal digits, by the same route as a string.
    default: {
        CString text;
        text.Format(L"%lld", static_cast<long long>(value));
        return SetAsString(field, row, text);
    }
    }
}

double NDataModelDataSet::GetAsDouble(const CString& field, int row) const
{
    const Cell* cell = CellAt(field, row);
    if (!cell || cell->null)
        return 0.0;
    switch (GetFieldType(GetFieldIndex(field)))
    {
    case kFieldInteger:
        return static_cast<double>(cell->integer);
    case kFieldDouble:
        return cell->real;
    default:
        return std::wcstod(GetAsString(field, row).GetString(), nullptr);
    }
}

BOOL NDataModelDataSet::SetAsDouble(const CString& field, int row, double value)
{
    Cell* cell = CellAt(field, row);
    if (!cell)
        return FALSE;
    switch (GetFieldType(GetFieldIndex(field)))
    {
    case kFieldDouble:
        cell->real = value;
        cell->null = false;
        return TRUE;
    case kFieldInteger:
        cell->integer = static_cast<std::int64_t>(value);
        cell->null = false;
        return TRUE;
    default: {
        CString text;
        // The same format as TextOf uses, so a number reads alike from a text field and from a
        // real one.
        text.Format(L"%.15g", value);
        return SetAsString(field, row, text);
    }
    }
}

// There is no conversion: a field of another type gives no bytes even when it has a value. The
// reference points into the cell, so copy the bytes before changing the table.
const std::vector<unsigned char>& NDataModelDataSet::GetAsBlob(const CString& field, int row) const
{
    const Cell* cell = CellAt(field, row);
    if (!cell || cell->null || GetFieldType(GetFieldIndex(field)) != kFieldBlob)
        return kNoBytes;
    return cell->blob;
}

BOOL NDataModelDataSet::SetAsBlob(const CString& field, int row, std::vector<unsigned char> value)
{
    Cell* cell = CellAt(field, row);
    if (!cell || GetFieldType(GetFieldIndex(field)) != kFieldBlob)
        return FALSE;
    cell->blob = std::move(value);
    cell->null = false;
    return TRUE;
}

// A missing field or row counts as null too; HasField and IsValidRow tell these cases apart.
bool NDataModelDataSet::IsNull(const CString& field, int row) const
{
    const Cell* cell = CellAt(field, row);
    return !cell || cell->null;
}

BOOL NDataModelDataSet::SetNull(const CString& field, int row)
{
    Cell* cell = CellAt(field, row);
    if (!cell)
        return FALSE;
    *cell = Cell();
    return TRUE;
}

// The field is looked up once for the whole column, since a search runs once per command.
int NDataModelDataSet::FindInteger(const CString& field, std::int64_t value) const
{
    const int index = GetFieldIndex(field);
    if (index < 0)
        return -1;
    const int type = GetFieldType(index);
    for (size_t row = 0; row < m_rows.size(); ++row)
    {
        const Cell& cell = m_rows[row][static_cast<size_t>(index)];
        // Int64Of gives 0 for null, so without the null test a search for 0 would stop at the
        // first empty cell.
        if (!cell.null && Int64Of(cell, type) == value)
            return static_cast<int>(row) + 1;
    }
    return -1;
}

int NDataModelDataSet::FindString(const CString& field, const CString& value) const
{
    const int index = GetFieldIndex(field);
    if (index < 0)
        return -1;
    const int type = GetFieldType(index);
    // Type codes other than these three hold text, matching the default branch of TextOf. Their
    // cells are compared in place, which spares building a string for each row.
    const bool plainText = type != kFieldInteger && type != kFieldDouble && type != kFieldBlob;
    for (size_t row = 0; row < m_rows.size(); ++row)
    {
        const Cell& cell = m_rows[row][static_cast<size_t>(index)];
        // A null cell matches an empty value, as it does on the other branch, where TextOf turns
        // null into an empty string. FindInteger, by contrast, never matches null.
        const bool same = plainText ? (cell.null ? value.IsEmpty() : cell.text == value)
                                    : TextOf(cell, type) == value;
        if (same)
            return static_cast<int>(row) + 1;
    }
    return -1;
}

BOOL NDataModelDataSet::AddSortField(const CString& field, int ascending)
{
    const int index = GetFieldIndex(field);
    if (index < 0)
        return FALSE;
    // Keys count in the order they are added: a later one decides only between rows equal on those
    // before it. Call ResetSortField first to start a new order.
    m_sortKeys.push_back({index, ascending != 0});
    return TRUE;
}

int NDataModelDataSet::CompareCells(const Cell& a, const Cell& b, int type)
{
    // Null sorts below every value: null against a value gives 0 - 1 = -1, and two nulls give 0.
    // Ascending order thus puts nulls first, descending last.
    if (a.null || b.null)
        return (a.null ? 0 : 1) - (b.null ? 0 : 1);
    switch (type)
    {
    case kFieldInteger:
        return a.integer < b.integer ? -1 : (a.integer > b.integer ? 1 : 0);
    case kFieldDouble:
        return a.real < b.real ? -1 : (a.real > b.real ? 1 : 0);
    case kFieldBlob:
        // Vectors compare byte by byte, and a shorter one that is the start of a longer one comes
        // first.
        return a.blob < b.blob ? -1 : (b.blob < a.blob ? 1 : 0);
    default:
        return a.text.Compare(b.text);
    }
}

// The keys stay set afterwards, so Sort can be repeated after edits; rows added later are not
// placed in order by themselves.
void NDataModelDataSet::Sort()
{
    if (m_sortKeys.empty())
        return;
    std::stable_sort(m_rows.begin(), m_rows.end(), [this](const std::vector<Cell>& a, const std::vector<Cell>& b) {
        for (const SortKey& key : m_sortKeys)
        {
            const size_t f = static_cast<size_t>(key.field);
            const int order = CompareCells(a[f], b[f], m_fields[f].type);
            if (order != 0)
                return key.ascending ? order < 0 : order > 0;
        }
        // Rows equal on all keys must compare false both ways, as std::stable_sort requires; they
        // then keep their earlier order, in descending sorts too.
        return false;
    });
}

CString NDataModelDataSet::SaveDataSetXMLBuf() const
{
    CString xml = L"<DataSet>";
    for (const Field& field : m_fields)
    {
        CString line;
        line.Format(L"<Field type=\"%d\">", field.type);
        xml += line;
        AppendXmlEscaped(xml, field.name);
        xml += L"</Field>";
    }
    for (int row = 1; row <= GetRowCount(); ++row)
    {
        xml += L"<Row>";
        for (const Field& field : m_fields)
        {
            xml += L"<Value>";
            // Null and empty text both come out as an empty element, so the XML does not tell them
            // apart. Binary cells are written as their bytes read as UTF-8.
            AppendXmlEscaped(xml, GetAsString(field.name, row));
            xml += L"</Value>";
        }
        xml += L"</Row>";
    }
    xml += L"</DataSet>";
    return xml;
}
