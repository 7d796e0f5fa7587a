#pragma once
// The display-control tab dialog hosted by the display-control bar: the component-type page and the
// floor page.

#include "mfc/Afx.h"

// Which page of the display-control tab the user left open: non-zero the floor page.
extern int g_nShowGJFloorPage;

class CDialog_ShowGJ_Tab : public CDialog
{
public:
    CDialog_ShowGJ_Tab();

    // The closing step before the bar closes: the floor page's when the module-wide display-page flag is
    // set, else the component-type page's. 1.
    int CloseShowPages(int floorPage);
};
