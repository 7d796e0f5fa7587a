#include "maker/ui/MakerDialog.h"

#include "win32/Windows.h"

namespace maker {

int MakerDialog::DoModal()
{
    m_result = 0;
    mvplatform::GetUiDriver().RunDialog(*this);
    if (m_result == 0)
        m_result = IDCANCEL;
    return m_result;
}

bool MakerDialog::SetControlValue(int id, const CString& value)
{
    const auto found = m_controls.find(id);
    if (found == m_controls.end())
        return false;
    found->second = value;
    return true;
}

CString MakerDialog::GetControlValue(int id) const
{
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? CString() : found->second;
}

bool MakerDialog::Press(int id)
{
    // OK and Cancel are the only buttons of these dialogs.
    if (id != IDOK && id != IDCANCEL)
        return false;
    m_result = id;
    return true;
}

} // namespace maker
