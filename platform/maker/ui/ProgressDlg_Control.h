#pragma once
// A modeless progress window that lives as long as the object: made on the stack around a long
// operation, its text changed as the operation goes on.

#include "base/String.h"
#include "base/WinTypes.h"

class CProgressDlg_Control
{
public:
    class CProgressInfo
    {
    public:
        CProgressInfo() = default;
        explicit CProgressInfo(const CString& text, const CString& detail = CString())
            : m_text(text), m_detail(detail)
        {
        }

        CString m_text;
        CString m_detail;
    };

    CProgressDlg_Control();
    explicit CProgressDlg_Control(const CProgressInfo& info);
    ~CProgressDlg_Control();
    CProgressDlg_Control(const CProgressDlg_Control&) = delete;
    CProgressDlg_Control& operator=(const CProgressDlg_Control&) = delete;

    void SetProgressInfo(const CProgressInfo& info);
    const CProgressInfo& GetProgressInfo() const { return m_info; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The text of the innermost progress window alive, empty when none.
    static CString GetCurrentText();

private:
    void Show();

    CProgressInfo m_info;
    HWND m_hWnd = nullptr;
    CProgressDlg_Control* m_outer = nullptr;
};
