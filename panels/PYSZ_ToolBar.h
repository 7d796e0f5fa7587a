#pragma once
// The point-offset toolbar "偏移设置": X and Y boxes whose every change that is a number goes to the
// point-offset manager; a text that is no number is refused when the box is left, not while it is typed.

#include "controls/OwnerToolBar.h"

class CVQ_PYSZ_Edit : public CEdit
{
public:
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    int m_nReserved = 0;
};

class CPYSZ_ToolBar : public COwnerToolBar
{
public:
    enum {
        IDC_PYSZ_X = 34104,
        IDC_PYSZ_Y = 34105,
        IDC_PYSZ_STATIC = 34106,
        IDC_PYSZ_STATIC_Y = 34107,
        IDR_PYSZ_TOOLBAR = 260,
    };

    CPYSZ_ToolBar() = default;
    ~CPYSZ_ToolBar() override;

    // Lays the statics and boxes over the toolbar's items; called once after creation.
    void InitControls();
    // Empties both boxes and sets the manager's offset to (0, 0).
    void ClearPYSZInfo();

    BOOL PreTranslateMessage(MSG* pMsg) override;

    CVQ_PYSZ_Edit& GetXEdit() { return m_EditX; }
    CVQ_PYSZ_Edit& GetYEdit() { return m_EditY; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // Hands a box's number to the manager as coordinate 0 (x) or 1 (y). An emptied box sets its coordinate
    // to 0, so no offset the boxes no longer show stays in force; a text that is no real number yet ("-",
    // ".", "1e" on the way to "-5", ".5", "1e3") changes nothing.
    void OnEditChanged(CVQ_PYSZ_Edit& edit, int nCoord);
    // The box is left (Enter, Tab, a click elsewhere): a text that is not a real number is refused.
    void OnEditCommitted(CVQ_PYSZ_Edit& edit);

    CVQ_PYSZ_Edit m_EditX;
    CVQ_PYSZ_Edit m_EditY;
    CStatic m_StaticFirst;
    CStatic m_StaticX;
    CStatic m_StaticY;
    CFont* m_pFont = nullptr;
};
