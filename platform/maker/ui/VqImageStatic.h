#pragma once
// CVqImageStatic: the maker's picture static. It shows either a plain colour or a picture file scaled
// into the control with its proportions kept; pixels of the picture's transparent colour show the
// background.

#include "mfc/Afx.h"
#include "mfc/Static.h"
#include "win32/GdiPlus.h"

#include <memory>

class CVqImageStatic : public CStatic
{
public:
    CVqImageStatic();
    ~CVqImageStatic() override;

    // False (and the background alone shown) when the file cannot be read as a picture.
    bool SetImagePath(const CString& path, COLORREF transparent);
    void SetShowColor(COLORREF color);
    const CString& GetImagePath() const { return m_path; }
    COLORREF GetShowColor() const { return m_color; }
    bool HasImage() const { return m_image != nullptr; }

    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    CString m_path;
    COLORREF m_color = RGB(255, 255, 255);
    std::unique_ptr<Gdiplus::Bitmap> m_image;
};
