#include "project/Dialog_InitProject.h"

#include "core/RecentProjects.h"
#include "net/WebAddress.h"
#include "project/StartPagePicture.h"
#include "resources/DialogLayout.h"

#include "maker/Maker.h"
#include "maker/soft/SoftShowTextInfoOpr.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGreyText = RGB(148, 148, 148);
constexpr COLORREF kBlueText = RGB(83, 113, 205);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr int kTitlePoints = 95;
constexpr const wchar_t* kTitleFont = L"微软雅黑";
constexpr int kTemplatePoints = 80;
constexpr const wchar_t* kTemplateFont = L"MS Shell Dlg";

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.style = WS_POPUP | WS_SYSMENU;
        dialog.rect = DialogUnitRect(0, 0, 339, 208);
        auto& c = dialog.controls;
        c.push_back(MakeDialogControl(IDC_BUTTON_INIT_LEARN, L"Button", L"软件学习视频", 0,
                                      DialogUnitRect(136, 193, 57, 14)));
        c.push_back(MakeDialogControl(IDC_BUTTON_INIT_QUESTION, L"Button", L"常见问题处理", 0,
                                      DialogUnitRect(201, 193, 58, 14)));
        c.push_back(MakeDialogControl(IDC_BUTTON_INIT_SERVICE, L"Button", L"技术支持服务", 0,
                                      DialogUnitRect(264, 193, 66, 14)));
        c.push_back(
            MakeDialogControl(IDC_BUTTON_INIT_CLOSE, L"Button", L"×", 0, DialogUnitRect(318, 0, 21, 18)));
        c.push_back(MakeDialogControl(IDC_STATIC_INIT_RECENT, L"Static", L"静态", 0,
                                      DialogUnitRect(131, 23, 208, 169)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_INITPROJECT, dialog);
        return true;
    }();
    (void)registered;
}

CString SkinFile(const wchar_t* name)
{
    return VqMfc::Fun::GetSysDataPath() + L"\\Skin\\InitProject\\" + name;
}

CString ConfigFile()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\Config\\Config.ini";
}

void ColourLink(CTextButton& button)
{
    button.SetMainNormalClr(kWhite);
    button.SetMainHoverClr(kWhite);
    button.SetMainActiveClr(kWhite);
    button.SetMainEdgeClr(kWhite);
    button.SetTextNormalClr(kGreyText);
    button.SetTextHoverClr(kBlueText);
    button.SetTextActiveClr(kBlueText);
}

// The caption of a picture button on the lower part of its picture.
void DrawCaption(CDC& dc, const CRect& rect, const wchar_t* caption)
{
    const CSize extent = dc.GetTextExtent(caption);
    dc.TextOut(rect.left + (rect.Width() - extent.cx) / 2,
               static_cast<int>(rect.top + (rect.Height() - extent.cy) / 5.0 * 4.0), caption);
}

void DrawPicture(CDC& dc, Gdiplus::Image* picture, const CRect& rect)
{
    if (!picture)
        return;
    Gdiplus::Graphics graphics(dc.GetSafeHdc());
    graphics.DrawImage(picture, rect.left, rect.top, rect.Width(), rect.Height());
}

} // namespace

CDialog_InitProject::CDialog_InitProject(CWnd* parent)
    : CDialog((RegisterTemplate(), IDD_DIALOG_INITPROJECT), parent)
{
}

CDialog_InitProject::~CDialog_InitProject()
{
    for (Gdiplus::Image** picture :
         {&m_pBackground, &m_pNewNormal, &m_pNewHover, &m_pOpenNormal, &m_pOpenHover})
        FreePicture(*picture);
}

void CDialog_InitProject::GetResult(int& choice, CString& path) const
{
    choice = m_nChoice;
    path = m_strPath;
}

void CDialog_InitProject::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_BUTTON_INIT_LEARN, m_btnLearn);
    DDX_Control(dx, IDC_BUTTON_INIT_QUESTION, m_btnQuestion);
    DDX_Control(dx, IDC_BUTTON_INIT_SERVICE, m_btnService);
    DDX_Control(dx, IDC_BUTTON_INIT_CLOSE, m_btnClose);
    DDX_Control(dx, IDC_STATIC_INIT_RECENT, m_RecentList);
}

BOOL CDialog_InitProject::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CProjectVar::GetRunMode() == 0) {
        CString tel;
        VqMfc::Fun::ReadIniFileInfo(L"CompanyInfo", L"CompanyTelInfo", tel, ConfigFile());
        m_btnService.SetWindowText(tel);
    }
    m_pBackground = LoadPicture(SkinFile(L"initproject_bkground.png"));
    m_pNewNormal = LoadPicture(SkinFile(L"initproject_newproject_normal.png"));
    m_pNewHover = LoadPicture(SkinFile(L"initproject_newproject_hover.png"));
    m_pOpenNormal = LoadPicture(SkinFile(L"initproject_openproject_normal.png"));
    m_pOpenHover = LoadPicture(SkinFile(L"initproject_openproject_hover.png"));
    m_pNewCurrent = m_pNewNormal;
    m_pOpenCurrent = m_pOpenNormal;
    Layout();

    m_linkFont.CreatePointFont(kTemplatePoints, kTemplateFont);
    for (CIConButton* link : {&m_btnLearn, &m_btnQuestion, &m_btnService}) {
        link->SetFont(&m_linkFont, FALSE);
        ColourLink(*link);
    }
    m_btnLearn.SetIcons(SkinFile(L"initproject_learn_normal.png"), SkinFile(L"initproject_learn_hover.png"));
    m_btnQuestion.SetIcons(SkinFile(L"initproject_question_normal.png"),
                           SkinFile(L"initproject_question_hover.png"));
    m_btnService.SetIcons(SkinFile(L"initproject_service_normal.png"),
                          SkinFile(L"initproject_service_hover.png"));
    m_btnClose.SetMainNormalClr(kWhite);
    m_btnClose.SetMainHoverClr(kRed);
    m_btnClose.SetMainActiveClr(kRed);
    m_btnClose.SetMainEdgeClr(kWhite);
    m_btnClose.SetTextNormalClr(kGreyText);
    m_btnClose.SetTextHoverClr(kWhite);
    m_btnClose.SetTextActiveClr(kWhite);

    CStringArray names;
    CStringArray paths;
    ReadRecentProjects(names, paths);
    CStringArray entries;
    for (int i = 0; i < names.GetSize(); ++i)
        entries.Add(names[i] + L";" + (i < paths.GetSize() ? paths[i] : CString()));
    m_RecentList.SetItems(entries);
    return TRUE;
}

void CDialog_InitProject::Layout()
{
    CRect client;
    GetClientRect(&client);
    CRect list;
    m_RecentList.GetWindowRect(&list);
    ScreenToClient(&list);
    m_rcHeader = CRect(0, 0, client.Width(), list.top);
    m_rcLeftPanel = CRect(0, list.top, list.left - 5, client.Height());
    const CRect& panel = m_rcLeftPanel;
    int width = 100;
    int height = 100;
    int gap = 30;
    if (m_pNewNormal) {
        width = static_cast<int>(m_pNewNormal->GetWidth());
        height = static_cast<int>(m_pNewNormal->GetHeight());
        gap = static_cast<int>((panel.Height() - 2.0 * height) / 3.0);
    }
    const int left = static_cast<int>((panel.left + (panel.Width() - width)) / 2.0);
    const int right = static_cast<int>(panel.right - (panel.Width() - width) / 2.0);
    m_rcNewProject = CRect(left, panel.top + gap, right, panel.top + gap + height);
    m_rcOpenProject = CRect(left, m_rcNewProject.bottom + gap, right, m_rcNewProject.bottom + gap + height);
}

void CDialog_InitProject::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, kWhite);
    dc.FillSolidRect(m_rcHeader, kWhite);
    CFont font;
    font.CreatePointFont(kTitlePoints, kTitleFont, &dc);
    CFont* old = dc.SelectObject(&font);
    const CString title = L"欢迎使用" + CSoftShowTextInfoOpr::GetSimSoftName();
    const CSize extent = dc.GetTextExtent(title);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(m_rcHeader.left + 5, m_rcHeader.top + (m_rcHeader.Height() - extent.cy) / 2, title);
    dc.SelectObject(old);
    PaintLeftPanel(&dc);
}

// Drawn off screen in the dialog's coordinates and copied in one piece, so a hover never flickers.
void CDialog_InitProject::PaintLeftPanel(CDC* dc)
{
    const CRect& panel = m_rcLeftPanel;
    const int headerHeight = m_rcHeader.Height();
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(dc, panel.Width(), headerHeight + panel.Height());
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    memory.SetBkMode(TRANSPARENT);
    memory.SetTextColor(kWhite);
    CFont font;
    font.CreatePointFont(kTitlePoints, kTitleFont, &memory);
    CFont* oldFont = memory.SelectObject(&font);
    if (m_pBackground) {
        const int tileWidth = static_cast<int>(m_pBackground->GetWidth());
        const int tileHeight = static_cast<int>(m_pBackground->GetHeight());
        Gdiplus::Graphics graphics(memory.GetSafeHdc());
        for (int x = 0; tileWidth > 0 && x <= panel.Width(); x += tileWidth)
            for (int y = 0; tileHeight > 0 && y <= panel.Height() + headerHeight; y += tileHeight)
                graphics.DrawImage(m_pBackground, x, y, tileWidth, tileHeight);
    }
    DrawPicture(memory, m_pNewCurrent, m_rcNewProject);
    DrawCaption(memory, m_rcNewProject, L"新建工程");
    DrawPicture(memory, m_pOpenCurrent, m_rcOpenProject);
    DrawCaption(memory, m_rcOpenProject, L"打开工程");
    dc->BitBlt(panel.left, panel.top, panel.Width(), panel.Height(), &memory, 0, headerHeight, SRCCOPY);
    memory.SelectObject(oldFont);
    memory.SelectObject(oldBitmap);
}

void CDialog_InitProject::OnMouseMove(UINT flags, CPoint point)
{
    m_pNewCurrent = m_pNewNormal;
    m_pOpenCurrent = m_pOpenNormal;
    if (m_rcNewProject.PtInRect(point))
        m_pNewCurrent = m_pNewHover;
    else if (m_rcOpenProject.PtInRect(point))
        m_pOpenCurrent = m_pOpenHover;
    CClientDC dc(this);
    PaintLeftPanel(&dc);
}

void CDialog_InitProject::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_rcNewProject.PtInRect(point)) {
        m_nChoice = 0;
        EndDialog(IDOK);
    } else if (m_rcOpenProject.PtInRect(point)) {
        m_nChoice = 1;
        m_strPath.Empty();
        EndDialog(IDOK);
    }
}

BOOL CDialog_InitProject::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_BUTTON_INIT_CLOSE:
            EndDialog(IDCANCEL);
            return TRUE;
        case IDC_BUTTON_INIT_LEARN:
            OpenLink(L"Learn");
            return TRUE;
        case IDC_BUTTON_INIT_QUESTION:
            OpenLink(L"Question");
            return TRUE;
        case IDC_BUTTON_INIT_SERVICE:
            OpenLink(L"QQService");
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// The targets are configuration a user can edit: only a web page is handed to the shell, never a
// program or a local file.
void CDialog_InitProject::OpenLink(const wchar_t* key)
{
    CString target;
    VqMfc::Fun::ReadIniFileInfo(L"LoginInfo", key, target,
                                VqMfc::Fun::GetSysDataPath() + L"\\config\\config.ini");
    if (!IsWebAddress(target))
        return;
    ShellExecute(m_hWnd, L"open", target, nullptr, nullptr, SW_SHOW);
}

void CDialog_InitProject::OnRecentOpen(WPARAM row, LPARAM list)
{
    if (!list || reinterpret_cast<HWND>(list) != m_RecentList.GetSafeHwnd())
        return;
    const int index = static_cast<int>(row);
    if (index < 0 || index >= m_RecentList.GetItemCount())
        return;
    m_strPath = m_RecentList.GetItem(index)->strPath;
    m_nChoice = 1;
    EndDialog(IDOK);
}

LRESULT CDialog_InitProject::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TEXTLIST_OPEN) {
        OnRecentOpen(wParam, lParam);
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
