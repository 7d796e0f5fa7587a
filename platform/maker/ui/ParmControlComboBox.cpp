#include "maker/ui/ParmControlComboBox.h"

void CParmControlComboBox::SetDataList(const CStringArray& texts, const CStringArray& values)
{
    ResetContent();
    m_values.clear();
    for (int i = 0; i < static_cast<int>(texts.GetSize()); ++i) {
        AddString(texts[i]);
        m_values.push_back(i < static_cast<int>(values.GetSize()) ? values[i] : texts[i]);
    }
}

BOOL CParmControlComboBox::SetValue(const CString& value)
{
    const int index = FindValue(value);
    if (index < 0)
        return FALSE;
    SetCurSel(index);
    return TRUE;
}

CString CParmControlComboBox::GetValue() const
{
    return GetValueAt(GetCurSel());
}

CString CParmControlComboBox::GetValueAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_values.size()))
        return CString();
    return m_values[static_cast<size_t>(index)];
}

int CParmControlComboBox::FindValue(const CString& value) const
{
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (m_values[i] == value)
            return static_cast<int>(i);
    }
    return -1;
}

void CParmControlColorComboBox::SetDataList(const CString& list)
{
    CStringArray texts;
    CStringArray values;
    int start = 0;
    for (CString part = list.Tokenize(L";", start); start >= 0; part = list.Tokenize(L";", start)) {
        if (part.IsEmpty())
            continue;
        const int slash = part.ReverseFind(L'\\');
        texts.Add(slash < 0 ? part : part.Left(slash));
        values.Add(slash < 0 ? part : part.Mid(slash + 1));
    }
    m_colours.clear();
    CParmControlComboBox::SetDataList(texts, values);
}

void CParmControlColorComboBox::SetItemColor(int index, COLORREF colour)
{
    if (index >= 0 && index < GetValueCount())
        m_colours[index] = colour;
}

void CParmControlColorComboBox::RemoveItemColor(int index)
{
    m_colours.erase(index);
}

BOOL CParmControlColorComboBox::GetItemColor(int index, COLORREF& colour) const
{
    const auto it = m_colours.find(index);
    if (it == m_colours.end())
        return FALSE;
    colour = it->second;
    return TRUE;
}
