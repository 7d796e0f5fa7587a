#pragma once
// CVqBimCloudOprV2: the cloud client. It starts the cloud-access tool when needed (through the hidden
// link dialog CDlgVqBimCloudOpr), hands it the user's requests and reads the log-on state the tool leaves
// in "UIData.ini" under "\CloudAccess\CloudFile\": the application's copy is the one read, and every
// blanking goes to both copies, so they never tell different stories. The tool's process is known by the
// handle kept from its start, which is what tests and ends it. The token stays the tool's: it is blanked,
// never copied or shown.

#include "mfc/Afx.h"
#include "win32/GdiPlus.h"

#include <map>

class CDlgVqBimCloudOpr;

class CVqBimCloudOprV2
{
public:
    static constexpr DWORD kNoProcess = static_cast<DWORD>(-1000);

    // The process-wide client, made on first call.
    static CVqBimCloudOprV2* Instance();
    virtual ~CVqBimCloudOprV2();

    // Forgets the login of the previous run: user id, company id and token.
    static void ClearInfo();
    static CString GetSysDataUIDataInfoPath();
    static CString GetUIDataInfoPath();
    // The text between the last first character and the last second one (see the cloud client's rules).
    static CString GetMidString(const CString& text, wchar_t first, wchar_t second);

    // Makes sure the tool runs and has greeted.
    void Start();
    void Login();
    void LoginV2();
    void TryLoginV2();
    void Sync();
    void OpenCloudProject();
    void UseCloudModel();
    void ChangeCompany(const CString& company);
    void UploadPanoramaFile(const CString& file);
    void GetProjectList();
    void MainUI();

    int GetLogin_UserId(CString& userId) const;
    int GetLogin_UserName(CString& userName) const;
    int GetCompanyListInfo(CString& companies) const;
    // 1 with the name and id of the user's current company; 0 when it is not among the companies.
    int GetCurCompanyInfo(CString& name, int& id) const;
    int GetUserPicUrl(CString& url) const;
    // Downloads the user's head picture and makes its 24 by 24 ("Big") and 16 by 16 ("Samll") JPEG
    // pictures in the head-picture folder, emptied first; the outputs are relative to the system data. 1
    // when both pictures were made.
    int GetUserPicPath(CString& big, CString& small);
    // The head picture's extension from its address, kept only when it names a picture type: whatever
    // else the address ends in (".exe", ":x") gives ".jpg".
    static CString GetHeadPicExtension(const CString& url);
    // 0 for an empty address; 1 when the file exists already or the download replaced it.
    static int DownLoadFile(const CString& url, const CString& file);
    // Deletes everything inside the folder; the folder stays.
    static void ClearFileFold(const CString& folder);

    BOOL IsRun() const;
    // Takes over the started tool: ends one still recorded first.
    void SetProcess(HANDLE process, DWORD processId);
    DWORD GetProcessId() const { return m_nProcessId; }
    // Asks the tool to clean up, ends it through its handle when it still runs, forgets it.
    void CloseApp();
    // Ends the tool and deletes the link dialog.
    void ReleaseDlg();
    void FamilySwitchAccount();
    void TryRecover();
    void TryClear();

    bool HasLinkDialog() const { return m_pLinkDialog != nullptr; }
    CDlgVqBimCloudOpr* GetLinkDialog() const { return m_pLinkDialog; }

protected:
    // SysData\CloudAccess\CloudFile\LibraryHeadPic, made when missing.
    static CString GetTempHeadPicDir();
    // The source picture fitted into width by height, its aspect kept and centred, as a JPEG file.
    static void MakeScaleImage(const CString& source, const CString& target, int width, int height);
    static int GetEncoderParms(CLSID& encoder, Gdiplus::EncoderParameters& parameters, const CString& mimeType);

private:
    CVqBimCloudOprV2();
    static void BlankKeys(std::initializer_list<const wchar_t*> keys);

    CDlgVqBimCloudOpr* m_pLinkDialog = nullptr;
    DWORD m_nProcessId = kNoProcess;
    HANDLE m_hProcess = nullptr;
    std::map<CString, CString> m_stash;
};
