#pragma once
// The hidden toolbar command window: a never-visible child of the host's frame that owns the offset
// toolbar and turns the product's toolbar buttons and a few menu entries (WM_COMMAND with a fixed id)
// into command lines. It keeps the display mode of the display-control trees (0 the current component's
// type, 1 the related types, 2 all) and offers the pop-up menu of those modes.

#include "mfc/Afx.h"

class CToolsCommand : public CWnd
{
public:
    static constexpr UINT ID_UNDO = 32927;
    static constexpr UINT ID_SET_SHOW_MODE = 32931;
    static constexpr UINT ID_SHOW_CURRENT = 32952;
    static constexpr UINT ID_SHOW_RELATED = 32954;
    static constexpr UINT ID_SHOW_ALL = 32956;
    static constexpr UINT ID_CLEAR_OFFSET = 32970;
    static constexpr UINT ID_DELETE_COMPONENT = 34109;
    static constexpr UINT IDR_MENU_SHOW_MODE = 263;

    struct CommandRow
    {
        UINT id;
        const wchar_t* caption;
        const wchar_t* command;
        // 1 the program's own commands, 0 plain commands of the host.
        int flag;
    };
    // The buttons that only send their command text.
    static const CommandRow* FindCommandRow(UINT id);

    CToolsCommand();

    // Stores the mode without applying or saving it.
    void SetShowGJMode(int mode) { m_nShowGJMode = mode; }
    int GetShowGJMode() const { return m_nShowGJMode; }
    // Writes the mode to VqConfig [SoftInfo] ShowGJMode.
    void SaveShowGJMode() const;
    // Applies the stored mode again on the tree in use (mode 2 changes nothing).
    void ReFreshShowGJ();
    // The pop-up menu of the display modes at the cursor, the current one checked.
    void OnSetShowMode();

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The product's toolbars in the host's menu group "KORVEL_SL" or "KORVEL_GJ" (the first loaded),
    // names compared without regard to case; nothing happens without the group, toolbar or button.
    // In every toolbar of the name, the first button of the name gets the bitmap as small and large one.
    void SetToolBarButtonBitmap(const CString& toolbar, const CString& button, const CString& bitmap);
    // Every toolbar of the name is shown (show 1) or hidden.
    void SetToolBarVisible(const CString& toolbar, int show);
    // The visibility of the last toolbar of the name; the flag is left as it is when there is none.
    void GetToolBarVisible(const CString& toolbar, int& visible);
    // The bitmaps of the product's buttons, from "\menu\bmp\<set>\<file>.bmp" of the system data.
    void SetAllToolBarBmp();
    void SetCadCmdBarBmp_GJ();
    void SetCadCmdBarBmp_CAD();
    // The toolbar that switches to the plain CAD interface, in the host's group "ACAD", docked at the
    // top; made once.
    void AddCADSwitchToolBar();

    // Input point monitors run only while the floating display is on (0 at first).
    int m_nFloatingDisplay = 0;
    // Number tracking of the selected component (1 at first).
    int m_nNumberTracking = 1;

private:
    // Sets the mode, applies it on the tree in use and saves it.
    void ApplyShowGJMode(int mode);
    void Undo();

    int m_nShowGJMode = 0;
};

// The pictures of the floating-display and number-tracking buttons, as their switches stand.
void SetSwitchButtonBitmaps(CToolsCommand& tools);
