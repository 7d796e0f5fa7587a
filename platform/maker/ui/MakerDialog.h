#pragma once
// A modal dialog of the maker's UI as the UI driver sees it: a class name, a title and a few controls
// by id. It has no window; what the driver sets is read back after it ends.

#include "base/String.h"
#include "win32/UiDriver.h"

#include <map>

namespace maker {

class MakerDialog : public mvplatform::UiDialog
{
public:
    MakerDialog(const CString& className, const CString& title) : m_className(className), m_title(title) {}

    void AddControl(int id, const CString& value) { m_controls[id] = value; }
    // Runs the dialog through the UI driver; returns the button that ended it (IDCANCEL when none did).
    int DoModal();

    HWND Window() const override { return nullptr; }
    int TemplateId() const override { return 0; }
    CString ClassName() const override { return m_className; }
    CString Title() const override { return m_title; }
    bool HasControl(int id) const override { return m_controls.count(id) == 1; }
    bool SetControlValue(int id, const CString& value) override;
    CString GetControlValue(int id) const override;
    bool Press(int id) override;
    bool IsEnded() const override { return m_result != 0; }

private:
    CString m_className;
    CString m_title;
    std::map<int, CString> m_controls;
    int m_result = 0;
};

} // namespace maker
