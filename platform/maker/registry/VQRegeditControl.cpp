#include "maker/registry/VQRegeditControl.h"

#include "win32/Windows.h"

#include <cstring>
#include <vector>

CString CVQRegeditControl::m_strCADExeRegPath = L"Software\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:804";
CString CVQRegeditControl::m_strVQCADSXSZRegPath = L"Software\\Morvane\\SXSZ";

namespace {

// Closes the key when the scope ends.
class OpenKey
{
public:
    OpenKey(HKEY root, const CString& subKey, REGSAM access, bool create)
    {
        if (!root)
            return;
        if (create)
            m_status = RegCreateKeyExW(root, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                                       &m_key, nullptr);
        else
            m_status = RegOpenKeyExW(root, subKey, 0, access, &m_key);
    }
    ~OpenKey()
    {
        if (m_status == ERROR_SUCCESS)
            RegCloseKey(m_key);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    bool IsOpen() const { return m_status == ERROR_SUCCESS; }
    HKEY Get() const { return m_key; }

private:
    HKEY m_key = nullptr;
    LSTATUS m_status = ERROR_INVALID_HANDLE;
};

} // namespace

HKEY CVQRegeditControl::GetRootKey(int root)
{
    switch (root) {
    case 0:
        return HKEY_CLASSES_ROOT;
    case 1:
        return HKEY_CURRENT_USER;
    case 2:
        return HKEY_LOCAL_MACHINE;
    default:
        return nullptr;
    }
}

BOOL CVQRegeditControl::DelSubRegKey(int root, const CString& subKey)
{
    const HKEY rootKey = GetRootKey(root);
    if (!rootKey || subKey.IsEmpty())
        return FALSE;
    const LSTATUS status = SHDeleteKeyW(rootKey, subKey);
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

BOOL CVQRegeditControl::GetRegValue(int root, const CString& subKey, const CString& valueName, CString& value)
{
    OpenKey key(GetRootKey(root), subKey, KEY_READ, false);
    if (!key.IsOpen())
        return FALSE;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key.Get(), valueName, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return FALSE;
    std::vector<BYTE> data(size + sizeof(wchar_t));
    if (RegQueryValueExW(key.Get(), valueName, nullptr, &type, data.data(), &size) != ERROR_SUCCESS)
        return FALSE;
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
        const auto* text = reinterpret_cast<const wchar_t*>(data.data());
        value = CString(text, static_cast<int>(size / sizeof(wchar_t)));
        const int terminator = value.Find(L'\0');
        if (terminator >= 0)
            value = value.Left(terminator);
        return TRUE;
    }
    if (type == REG_DWORD && size == sizeof(DWORD)) {
        DWORD number = 0;
        std::memcpy(&number, data.data(), sizeof(number));
        value.Format(L"%u", number);
        return TRUE;
    }
    return FALSE;
}

BOOL CVQRegeditControl::GetRegValue(int root, const CString& subKey, const CString& valueName, DWORD& value)
{
    OpenKey key(GetRootKey(root), subKey, KEY_READ, false);
    if (!key.IsOpen())
        return FALSE;
    DWORD type = 0;
    DWORD number = 0;
    DWORD size = sizeof(number);
    if (RegQueryValueExW(key.Get(), valueName, nullptr, &type, reinterpret_cast<LPBYTE>(&number), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD)
        return FALSE;
    value = number;
    return TRUE;
}

BOOL CVQRegeditControl::SetRegValue(int root, const CString& subKey, const CString& valueName,
                                    const CString& value)
{
    OpenKey key(GetRootKey(root), subKey, KEY_WRITE, true);
    if (!key.IsOpen())
        return FALSE;
    const DWORD size = static_cast<DWORD>((value.GetLength() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key.Get(), valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.GetString()),
                          size) == ERROR_SUCCESS;
}

BOOL CVQRegeditControl::SetRegValue(int root, const CString& subKey, const CString& valueName, DWORD value)
{
    OpenKey key(GetRootKey(root), subKey, KEY_WRITE, true);
    if (!key.IsOpen())
        return FALSE;
    return RegSetValueExW(key.Get(), valueName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                          sizeof(value)) == ERROR_SUCCESS;
}

BOOL CVQRegeditControl::HasRegKey(int root, const CString& subKey)
{
    return OpenKey(GetRootKey(root), subKey, KEY_READ, false).IsOpen();
}
