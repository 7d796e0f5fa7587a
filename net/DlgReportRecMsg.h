#pragma once
// CDlgReportRecMsg: the hidden dialog that starts the report application and receives its messages,
// WM_COPYDATA texts "code:payload": analysis messages for the UI library and reverse lookups that switch
// to a report line's floor and show its components.
//
// Only the process this dialog started is heard; a message that is too large, has no numeric code or
// names no floor is refused with a log line, and the host goes on.

#include "mfc/Afx.h"

constexpr int IDD_DIALOG_REPORTRECMSG = 3017;
constexpr int IDC_EDIT_REPORTMSG = 200;

class CDlgReportRecMsg : public CDialog
{
public:
    // A report line names its components by id: a megabyte of text is far past any real one.
    static constexpr DWORD kMaxMessageBytes = 1024 * 1024;

    explicit CDlgReportRecMsg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCopyData(CWnd* wnd, COPYDATASTRUCT* data) override;
    // WM_COPYDATA is taken here, where the sender's window is known even when it is another process's.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // The report application's message from that sender window.
    void OnReportCopyData(HWND sender, const COPYDATASTRUCT* data);
    void DispatchReportMessage(const CString& text);
    void ReverseLookup(const CString& handle);

    // FileDir\report.vqdb, from the template when it is missing (empty in run mode 6, or when the
    // template could not be copied).
    static CString GetReportDbFile();
    static CString GetReportAppPath();
    CString BuildCommandLine(const CString& dbFile) const;

private:
    void StartReportApp();
};
