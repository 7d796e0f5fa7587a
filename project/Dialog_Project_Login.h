#pragma once
// CDialog_Project_Login: the welcome dialog of the run modes without the start page. It offers a new
// project, an open project and the recent projects, and shows the pushed start page: a worker downloads
// the page's zip archive from the configured address and unpacks it into the page folder, and the
// browser then shows the page. It only collects the choice and the path; the caller acts on them.

#include "controls/VqExplorer.h"
#include "project/LoginList_XListCtrl.h"

#include "mfc/Afx.h"

#include <atomic>
#include <memory>
#include <thread>

constexpr int IDD_DIALOG_PROJECT_LOGIN = 202;
constexpr int IDC_STATIC_LOGIN_START = 323;
constexpr int IDC_STATIC_LOGIN_NEW = 325;
constexpr int IDC_STATIC_LOGIN_RECENT = 326;
constexpr int IDC_STATIC_LOGIN_OPEN = 327;
constexpr int IDC_LIST_LOGIN_RECENT = 1126;
constexpr int IDC_EXPLORER_LOGIN = 322;

class CDialog_Project_Login : public CDialog
{
public:
    explicit CDialog_Project_Login(CWnd* parent = nullptr);
    ~CDialog_Project_Login() override;

    // 0: a new project; 1: open the project at the path (empty: ask for it).
    int GetChoice() const { return m_nChoice; }
    CString GetProjectPath() const { return m_strPath; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // The archive at the address, written to the file only once it has come whole with status 200; 1
    // then. 0 otherwise, with the reason in failure (empty when there is no address); the file is left as
    // it was. A server that does not answer gives up after the receive time-out. A raised stop flag ends
    // the download between two chunks.
    static int HttpDownloadFile(const CString& url, const CString& file, CString& failure,
                                const std::atomic<bool>* stop = nullptr);
    // Unpacks the downloaded archive into the page folder, replacing the earlier page only when the
    // archive is a sound one that holds the start page: a broken or empty archive, or one with a path
    // that leaves the folder, is refused with the reason, and nothing is written outside the folder.
    static BOOL UnpackPushWeb(const CString& archive, const CString& folder, const CString& startHtml,
                              CString& failure);

    // The worker's end as the dialog hears it: the page is shown or the reason is told on the command
    // line and in the log.
    static constexpr UINT WM_PUSHWEB_DONE = WM_APP + 0x131;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct PushWebJob;

    // Points the browser at the unpacked start page when that file exists.
    void ShowPushWeb();
    void StartDownload();
    // Raises the worker's stop flag and waits for it; afterwards it never touches the dialog.
    void StopDownload();
    // The worker's body: download, unpack, then tell the dialog's window.
    static int DownloadPushWeb(PushWebJob& job);
    void FillRecentList();
    void DrawPictures();
    bool IsOverLink(CPoint point) const;

    CLoginList_XListCtrl m_listRecent;
    CVqExplorer m_explorer;
    CStatic m_staticStart;
    CStatic m_staticRecent;
    CStatic m_staticNew;
    CStatic m_staticOpen;
    CStatic m_pictureNew;
    CStatic m_pictureOpen;
    CBitmap m_bmpNew;
    CBitmap m_bmpOpen;
    CFont m_fontHeading;
    CFont m_fontLink;
    std::shared_ptr<PushWebJob> m_job;
    std::thread m_worker;
    int m_nChoice = 0;
    CString m_strPath;
    CStringArray m_arrPaths;
};
