#pragma once
// NDataModelDataSet: the data service's in-memory table. Rows are numbered from 1 to GetRowCount;
// fields are looked up by name without regard to case. Values are kept as text, integer, real or
// binary as the field's type says.

#include "base/String.h"
#include "base/WinTypes.h"

#include <cstdint>
#include <vector>

class NDataModelDataSet
{
public:
    // Field-type codes as the data-set library numbers them.
    static constexpr int kFieldInteger = 3;
    static constexpr int kFieldDouble = 5;
    static constexpr int kFieldText = 15;
    static constexpr int kFieldBlob = 205;

    NDataModelDataSet() = default;
    virtual ~NDataModelDataSet() = default;
    NDataModelDataSet(const NDataModelDataSet&) = default;
    NDataModelDataSet& operator=(const NDataModelDataSet&) = default;

    // Fields
    int AddField(const CString& name, int type);
    int GetFieldCount() const { return static_cast<int>(m_fields.size()); }
    // Index from 0, or -1 when there is no such field.
    int GetFieldIndex(const CString& name) const;
    CString GetFieldName(int index) const;
    int GetFieldType(int index) const;
    bool HasField(const CString& name) const { return GetFieldIndex(name) >= 0; }

    // Rows
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // Inserts an empty row before row (1..count), or appends with 0; returns the new row's number.
    int InsertRow(int row = 0);
    BOOL DeleteRow(int row);
    void DeleteAllRows() { m_rows.clear(); }
    bool IsValidRow(int row) const { return row >= 1 && row <= GetRowCount(); }

    // Values by field name and row. A missing field or row reads as empty/0 and a write to it fails.
    CString GetAsString(const CString& field, int row) const;
    BOOL SetAsString(const CString& field, int row, const CString& value);
    int GetAsInteger(const CString& field, int row) const;
    BOOL SetAsInteger(const CString& field, int row, int value);
    std::int64_t GetAsInt64(const CString& field, int row) const;
    BOOL SetAsInt64(const CString& field, int row, std::int64_t value);
    double GetAsDouble(const CString& field, int row) const;
    BOOL SetAsDouble(const CString& field, int row, double value);
    // Binary field: the bytes (empty when none).
    const std::vector<unsigned char>& GetAsBlob(const CString& field, int row) const;
    BOOL SetAsBlob(const CString& field, int row, std::vector<unsigned char> value);
    bool IsNull(const CString& field, int row) const;
    BOOL SetNull(const CString& field, int row);

    // First row from 1 whose field equals the value, or -1.
    int FindInteger(const CString& field, std::int64_t value) const;
    int FindString(const CString& field, const CString& value) const;

    // Sorting: a list of (field, ascending) keys, applied by Sort. The sort is stable.
    void ResetSortField() { m_sortKeys.clear(); }
    BOOL AddSortField(const CString& field, int ascending);
    void Sort();

    // The rows as XML text: <DataSet>, one <Field type="n">name</Field> per field, then one <Row> of
    // <Value> elements per row in field order.
    CString SaveDataSetXMLBuf() const;

protected:
    // Derived tables add their fields here; their constructor calls it once.
    virtual void InitFieldStr() {}

private:
    struct Field
    {
        CString name;
        int type = kFieldText;
    };
    struct Cell
    {
        bool null = true;
        std::int64_t integer = 0;
        double real = 0.0;
        CString text;
        std::vector<unsigned char> blob;
    };
    struct SortKey
    {
        int field = 0;
        bool ascending = true;
    };

    Cell* CellAt(const CString& field, int row);
    const Cell* CellAt(const CString& field, int row) const;
    static int CompareCells(const Cell& a, const Cell& b, int type);

    std::vector<Field> m_fields;
    std::vector<std::vector<Cell>> m_rows;
    std::vector<SortKey> m_sortKeys;
};
