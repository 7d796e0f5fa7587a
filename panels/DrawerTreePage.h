#pragma once
// What the pages of the tabbed drawer share: dialog 323 holding one tree list (control 336) that fills the
// page, Escape and Enter kept from closing anything, the host's keep-focus query answered, the tree's
// clicks handed to the page, and the click rule that runs an item's command.

#include "controls/TreeListCtrl.h"

#include "mfc/Afx.h"

#include <initializer_list>
#include <utility>

inline constexpr UINT IDD_DIALOG_RZKT_DRAWBAR = 323;
inline constexpr UINT IDC_RZKT_DRAWBAR_TREE = 336;
// The host's keep-focus query (WM_USER+27905).
inline constexpr UINT WM_ACAD_KEEPFOCUS = 0x7101;

class CDrawerTreePage : public CDialog
{
public:
    CDrawerTreePage();

    BOOL Create(CWnd* parent);
    CTreeListCtrl& GetTree() { return m_tree; }
    void SetTreeBkColor(COLORREF clr);

    // The click rule of the drawer pages. An item with an empty command or a data value divisible by 100
    // (a group heading) gives -1. Otherwise the current component is selected for the item's type and,
    // when the type changed and there is no component of it, one is created first; then the command is
    // sent and the drawing gets the keyboard. A command the drawer may not send, one of the module's own
    // commands still running, or a component that cannot be made: a message, nothing sent, -1. 0 when
    // the command was sent.
    static int RunItemCommand(int nData, const CString& strCmdLine);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnOK() override {}
    void OnCancel() override {}

protected:
    // The tree's left and right clicks on an item; the result goes back as the notification's result.
    virtual LRESULT OnClickItem(TREEITEM_NMINFO& info) = 0;
    virtual LRESULT OnRightClickItem(TREEITEM_NMINFO& info) { return 0; }
    // The folder the pages' "Image" values are read under: the system-data folder.
    static CString ImageFolder();
    // A pop-up menu of these entries at the pointer; the chosen one comes back as WM_COMMAND.
    void TrackItemMenu(std::initializer_list<std::pair<UINT, const wchar_t*>> entries);
    // Sends the command line and gives the drawing the keyboard again.
    static void SendItemCommand(const CString& strCmdLine);

    CTreeListCtrl m_tree;
};

// The drawer's messages: a plain message box with an empty caption.
void DrawerPageMessage(const CString& text);
