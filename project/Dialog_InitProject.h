#pragma once
// CDialog_InitProject: the start page. Two picture buttons start a new project or browse for one, the
// list offers the recent projects, three links open web pages. It only collects the choice.

#include "project/IConButton.h"
#include "project/TextList.h"

#include "maker/ui/TextButton.h"

#include "mfc/Afx.h"
#include "win32/GdiPlus.h"

constexpr int IDD_DIALOG_INITPROJECT = 324;
constexpr int IDC_BUTTON_INIT_LEARN = 316;
constexpr int IDC_BUTTON_INIT_QUESTION = 317;
constexpr int IDC_BUTTON_INIT_SERVICE = 318;
constexpr int IDC_BUTTON_INIT_CLOSE = 340;
constexpr int IDC_STATIC_INIT_RECENT = 341;

class CDialog_InitProject : public CDialog
{
public:
    explicit CDialog_InitProject(CWnd* parent = nullptr);
    ~CDialog_InitProject() override;

    // The choice (0 new project, 1 open a project) and the main file to open, empty to browse.
    void GetResult(int& choice, CString& path) const;

    // The rectangles of the two picture buttons, in the dialog's client pixels.
    CRect GetNewProjectRect() const { return m_rcNewProject; }
    CRect GetOpenProjectRect() const { return m_rcOpenProject; }

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    void Layout();
    void PaintLeftPanel(CDC* dc);
    void OpenLink(const wchar_t* key);
    void OnRecentOpen(WPARAM row, LPARAM list);

    CIConButton m_btnLearn;
    CIConButton m_btnQuestion;
    CIConButton m_btnService;
    CTextButton m_btnClose;
    CTextList m_RecentList;
    // The template's 8-point font, which the link captions are measured in.
    CFont m_linkFont;

    Gdiplus::Image* m_pBackground = nullptr;
    Gdiplus::Image* m_pNewNormal = nullptr;
    Gdiplus::Image* m_pNewHover = nullptr;
    Gdiplus::Image* m_pOpenNormal = nullptr;
    Gdiplus::Image* m_pOpenHover = nullptr;
    Gdiplus::Image* m_pNewCurrent = nullptr;
    Gdiplus::Image* m_pOpenCurrent = nullptr;

    CRect m_rcHeader;
    CRect m_rcLeftPanel;
    CRect m_rcNewProject;
    CRect m_rcOpenProject;

    int m_nChoice = 0;
    CString m_strPath;
};
