#include "maker/project/VQVectorEntityInfo.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqMfcFun.h"

#include <cstring>
#include <string>

BOOL CVQVectorEntityInfo::ReadFromDataSet(const CString& text)
{
    m_entries.clear();
    CStringArray parts;
    VqMfc::Fun::SplitCString(text, L";", parts);
    for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
        CString part = parts[i];
        if (part.Trim().IsEmpty())
            continue;
        const int equals = part.Find(L'=');
        CString name = equals < 0 ? CString() : part.Left(equals);
        if (equals < 0 || name.Trim().IsEmpty()) {
            m_entries.clear();
            return FALSE;
        }
        CString value = part.Mid(equals + 1);
        m_entries.emplace_back(name, value.Trim());
    }
    return m_entries.empty() ? FALSE : TRUE;
}

BOOL CVQVectorEntityInfo::WriteToBuffer(unsigned char*& buffer, int& length) const
{
    buffer = nullptr;
    length = 0;
    if (m_entries.empty())
        return FALSE;
    CString text;
    for (const auto& [name, value] : m_entries)
        text += (text.IsEmpty() ? L"" : L";") + name + L"=" + value;
    const std::u16string units = text.ToUtf16();
    length = static_cast<int>(units.size() * 2);
    buffer = MV_NEW_ARRAY(unsigned char, static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < units.size(); ++i) {
        buffer[2 * i] = static_cast<unsigned char>(units[i] & 0xFF);
        buffer[2 * i + 1] = static_cast<unsigned char>(units[i] >> 8);
    }
    return TRUE;
}
