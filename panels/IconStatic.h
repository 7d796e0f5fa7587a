#pragma once
// A static control that shows a picture file (the drawer's search magnifier) on white, as a square whose
// side is the shorter of the window's width and height, at its left (1), centre (2) or right (3).

#include "mfc/Afx.h"

class CIconStatic : public CStatic
{
public:
    void SetImagePath(const CString& path);
    void SetAlign(int align);
    CString GetImagePath() const { return m_strImagePath; }
    int GetAlign() const { return m_nAlign; }

    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    CString m_strImagePath;
    int m_nAlign = 1;
};
