#pragma once
// CToolBar: a control bar of buttons and separators laid out in a row. Buttons come from a toolbar
// resource the module registers (mvplatform::RegisterToolBarResource) or from SetButtons. A click on a
// button sends WM_COMMAND with its id to the owner.

#include "mfc/CmdUI.h"
#include "mfc/ControlBar.h"

#include <vector>

#define TBSTYLE_BUTTON 0x0000u
#define TBSTYLE_SEP 0x0001u
#define TBSTYLE_CHECK 0x0002u
#define TBSTYLE_GROUP 0x0004u
#define TBSTYLE_TOOLTIPS 0x0100u
#define TBSTYLE_WRAPABLE 0x0200u
#define TBSTYLE_FLAT 0x0800u
#define TBSTYLE_LIST 0x1000u
#define TBSTYLE_TRANSPARENT 0x8000u
#define TBSTATE_CHECKED 0x01u
#define TBSTATE_PRESSED 0x02u
#define TBSTATE_ENABLED 0x04u
#define TBSTATE_HIDDEN 0x08u

#define TBBS_BUTTON 0x00000000u
#define TBBS_SEPARATOR 0x00000001u
#define TBBS_CHECKBOX 0x00000002u
#define TBBS_GROUP 0x00000004u
#define TBBS_CHECKGROUP (TBBS_GROUP | TBBS_CHECKBOX)
#define TBBS_CHECKED 0x00010000u
#define TBBS_PRESSED 0x00020000u
#define TBBS_DISABLED 0x00040000u
#define TBBS_INDETERMINATE 0x00080000u
#define TBBS_HIDDEN 0x00100000u

#define TB_ENABLEBUTTON (WM_USER + 1)
#define TB_CHECKBUTTON (WM_USER + 2)
#define TB_ISBUTTONENABLED (WM_USER + 9)
#define TB_ISBUTTONCHECKED (WM_USER + 10)
#define TB_DELETEBUTTON (WM_USER + 22)
#define TB_BUTTONCOUNT (WM_USER + 24)
#define TB_COMMANDTOINDEX (WM_USER + 25)
#define TB_GETITEMRECT (WM_USER + 29)
#define TB_SETBUTTONSIZE (WM_USER + 31)
#define TB_SETBITMAPSIZE (WM_USER + 32)
#define TB_SETPARENT (WM_USER + 37)
#define TB_SETIMAGELIST (WM_USER + 48)
#define TB_GETIMAGELIST (WM_USER + 49)

class CToolBar;

namespace mvplatform {

// A toolbar resource: the image size of its buttons and its items in order (ID_SEPARATOR for a separator).
struct ToolBarResource
{
    int imageWidth = 16;
    int imageHeight = 15;
    std::vector<UINT> items;
};
void RegisterToolBarResource(UINT id, ToolBarResource resource);
const ToolBarResource* FindToolBarResource(UINT id);

} // namespace mvplatform

// The item being updated while a toolbar asks its target.
class CToolCmdUI : public CCmdUI
{
public:
    void Enable(BOOL on = TRUE) override;
    void SetCheck(int check = 1) override;
    void SetText(LPCTSTR text) override;
};

class CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
    BOOL FillsDockSide() const override { return FALSE; }
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT,
                  DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect borders = CRect(0, 0, 0, 0),
                  UINT id = AFX_IDW_TOOLBAR);
    // FALSE when no toolbar resource has the id.
    BOOL LoadToolBar(UINT resourceId);
    BOOL LoadToolBar(LPCTSTR resourceName);
    // A null ids makes count empty buttons; ID_SEPARATOR makes a separator.
    BOOL SetButtons(const UINT* ids, int count);
    void SetSizes(SIZE button, SIZE image);
    void SetHeight(int height);

    int GetCount() const;
    int CommandToIndex(UINT id) const;
    UINT GetItemID(int index) const;
    // In the toolbar's client coordinates.
    void GetItemRect(int index, LPRECT rect) const;
    UINT GetButtonStyle(int index) const;
    void SetButtonStyle(int index, UINT style);
    void GetButtonInfo(int index, UINT& id, UINT& style, int& image) const;
    // For a separator, image is its width.
    void SetButtonInfo(int index, UINT id, UINT style, int image);
    BOOL SetButtonText(int index, LPCTSTR text);
    CString GetButtonText(int index) const;
    CSize GetButtonSize() const { return m_sizeButton; }
    HIMAGELIST GetImageList() const { return m_hImageList; }

    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    CSize CalcDynamicLayout(int length, DWORD mode) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Flat buttons with their strip images, checked and pressed ones sunk, disabled ones faded, separators
    // as etched lines; the controls laid over items paint themselves.
    void DoPaint(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

private:
    struct Item
    {
        UINT id = 0;
        UINT style = TBBS_BUTTON;
        int image = 0; // the separator's width for a separator
        CString text;
    };
    int ItemWidth(const Item& item) const;
    int HitTest(CPoint point) const;
    void Relayout();
    void DrawButton(HDC dc, int index, const RECT& rect) const;

    std::vector<Item> m_items;
    CSize m_sizeButton;
    CSize m_sizeImage;
    HIMAGELIST m_hImageList = nullptr;
    HWND m_hwndNotify = nullptr;
    int m_pressed = -1;
};
