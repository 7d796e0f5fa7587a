#pragma once
// CDlgVqBimCloudOpr: the hidden dialog that links the module with the cloud-access tool. Its creation
// starts the tool and waits for the tool's greeting; requests go to the tool as WM_COPYDATA texts
// "code#payload", and the tool's messages come back the same way.
//
// Only the process this dialog started is heard, and its greeting only once; the wait for it and every
// request have a time-out, so a tool that hangs or never greets does not hold the host.

#include "mfc/Afx.h"

constexpr int IDD_DIALOG_BIMCLOUD = 326;

class CDlgVqBimCloudOpr : public CDialog
{
public:
    static constexpr DWORD kRequestTimeoutMs = 10000;

    explicit CDlgVqBimCloudOpr(CWnd* parent = nullptr);

    // How long the start waits for the greeting (30 s unless set).
    static void SetGreetingTimeout(DWORD milliseconds);

    BOOL OnInitDialog() override;
    BOOL OnCopyData(CWnd* wnd, COPYDATASTRUCT* data) override;
    // WM_COPYDATA is taken here, where the sender's window is known even when it is another process's.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The handling of a tool message from that sender window.
    LRESULT OnToolCopyData(HWND sender, const COPYDATASTRUCT* data);

    // Pumps messages until the greeting (flag 0), the tool's end, WM_QUIT (put back) or the time-out.
    void WaitForTool(int flag);
    // Sends one request; false when no tool is linked or it did not take the request in time.
    bool SendToTool(const CString& text);
    // The result a message of the tool gets (0: not handled).
    LRESULT DispatchToolMessage(const CString& text);

    void RequestLogin();
    void RequestLoginV2();
    void RequestSync();
    void RequestOpenProject();
    void RequestUseModel();
    void RequestClean();
    void RequestMainUI();
    void RequestChangeCompany(const CString& company);
    void RequestUploadFile(const CString& file);
    void RequestProjectList();

    static CString GetToolPath();
    static CString GetCloudProjectDir();
    static CString GetProjectParentDir();
    // The tool's command line for the current run mode.
    CString BuildCommandLine() const;

    HWND GetToolWindow() const { return m_hToolWnd; }
    int GetLastRequest() const { return m_nLastRequest; }
    bool IsGreeted() const { return m_bGreeted; }

private:
    void TakeBack();
    void PrepareUpload(const CString& payload);

    HWND m_hToolWnd = nullptr;
    int m_bGreetingReceived = 0;
    int m_nLastRequest = -1;
    bool m_bGreeted = false; // a greeting was taken since this dialog started the tool
};
