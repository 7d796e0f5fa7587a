#pragma once
// The maker's parameter combo boxes: each entry shows a text and stands for a value text. The colour
// variant takes its list as one text, "name\value;" per entry, and can colour single entries.

#include "mfc/Arrays.h"
#include "mfc/ComboBox.h"

#include <map>
#include <vector>

class CParmControlComboBox : public CComboBox
{
public:
    // Replaces the entries; texts and values pair up by position (a missing value is the text itself).
    void SetDataList(const CStringArray& texts, const CStringArray& values);
    // Selects the entry with that value; FALSE (selection unchanged) when no entry has it.
    BOOL SetValue(const CString& value);
    // The selected entry's value; empty when nothing is selected.
    CString GetValue() const;
    CString GetValueAt(int index) const;
    // The entry with that value, or -1.
    int FindValue(const CString& value) const;
    int GetValueCount() const { return static_cast<int>(m_values.size()); }

protected:
    std::vector<CString> m_values;
};

class CParmControlColorComboBox : public CParmControlComboBox
{
public:
    // "name\value;name\value;"; an entry without a backslash is its own value; empty parts are skipped.
    void SetDataList(const CString& list);
    void SetItemColor(int index, COLORREF colour);
    void RemoveItemColor(int index);
    // FALSE when the entry has no colour of its own.
    BOOL GetItemColor(int index, COLORREF& colour) const;

private:
    std::map<int, COLORREF> m_colours;
};
