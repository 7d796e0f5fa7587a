#pragma once
// The drawer dock bar "中文工具栏" (control-bar id 123) on the left of the host's frame, hosting the
// drawer dialog. One process-wide instance.

#include "panels/Dialog_Drawer_Property.h"

#include "mfc/Afx.h"

class CMorvane_Control : public CControlBar
{
public:
    static constexpr UINT kBarId = 123;

    CMorvane_Control() = default;

    BOOL CreateBar(CWnd* frame);
    CDialog_Drawer_Property& GetDrawerDialog() { return m_DrawerDialog; }
    // The dialog's client width as its template made it, before the bar's layouts resized it.
    int GetDialogMadeWidth() const { return m_nDialogMadeWidth; }

    void OnSize(UINT type, int cx, int cy) override;

private:
    CDialog_Drawer_Property m_DrawerDialog;
    int m_nDialogMadeWidth = 0;
};

// Creates the bar and its dialog once; 1 when both exist, 0 when either could not be made.
int CreateDrawerDockBar();
// The bar, null before creation.
CMorvane_Control* GetDrawerDockBar();
// First layout: the bar gets the dialog's client width + 40 (the width its template gave it, even when
// docking has resized the bar and the dialog with it since); the dialog sits at (2, 15) with the bar's
// height.
void LayoutDrawerDockBar();
// Frees the bar (its window must be gone or closing) and the floor status pane.
void DestroyDrawerDockBar();
