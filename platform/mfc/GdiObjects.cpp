#include "mfc/GdiObjects.h"

#include "mfc/GdiDC.h"
#include "win32/WinUser.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace {

// Wrappers for handles the caller does not own: one per handle value, never deleting it.
template <class T, class H> T* Wrapper(H handle)
{
    if (!handle)
        return nullptr;
    static std::mutex mutex;
    static std::map<H, std::unique_ptr<T>> wrappers;
    std::lock_guard<std::mutex> lock(mutex);
    auto& slot = wrappers[handle];
    if (!slot) {
        slot = std::make_unique<T>();
        slot->m_hObject = handle;
    }
    return slot.get();
}

} // namespace

BOOL CGdiObject::Attach(HGDIOBJ object)
{
    if (!object)
        return FALSE;
    DeleteObject();
    m_hObject = object;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    const BOOL deleted = ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return deleted;
}

BOOL CGdiObject::CreateStockObject(int index)
{
    HGDIOBJ object = ::GetStockObject(index);
    if (!object)
        return FALSE;
    DeleteObject();
    m_hObject = object;
    return TRUE;
}

CPen* CPen::FromHandle(HPEN pen)
{
    return Wrapper<CPen>(pen);
}

CBrush* CBrush::FromHandle(HBRUSH brush)
{
    return Wrapper<CBrush>(brush);
}

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR faceName, CDC* dc)
{
    LOGFONT logFont;
    logFont.lfHeight = pointSize;
    logFont.lfCharSet = DEFAULT_CHARSET;
    if (faceName)
        std::wcsncpy(logFont.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreatePointFontIndirect(&logFont, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* logFont, CDC* dc)
{
    if (!logFont)
        return FALSE;
    LOGFONT copy = *logFont;
    const int dpi = dc && dc->GetSafeHdc() ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    // Tenths of a point to pixels, rounded half up; negative asks for the character height.
    copy.lfHeight = -((std::abs(logFont->lfHeight) * dpi + 360) / 720);
    return CreateFontIndirect(&copy);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName)
{
    return Attach(::CreateFontW(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                                charSet, outPrecision, clipPrecision, quality, pitchAndFamily, faceName));
}

CFont* CFont::FromHandle(HFONT font)
{
    return Wrapper<CFont>(font);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    return Attach(::CreateCompatibleBitmap(dc ? dc->GetSafeHdc() : nullptr, width, height));
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    return Attach(::LoadBitmapW(nullptr, MAKEINTRESOURCE(id)));
}

BOOL CBitmap::LoadBitmap(LPCTSTR name)
{
    return Attach(::LoadBitmapW(nullptr, name));
}

CSize CBitmap::GetBitmapDimension() const
{
    BITMAP bitmap;
    if (!GetBitmap(&bitmap))
        return CSize(0, 0);
    return CSize(bitmap.bmWidth, bitmap.bmHeight);
}

CBitmap* CBitmap::FromHandle(HBITMAP bitmap)
{
    return Wrapper<CBitmap>(bitmap);
}

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode)
{
    return ::CombineRgn(static_cast<HRGN>(m_hObject), a ? static_cast<HRGN>(*a) : nullptr,
                        b ? static_cast<HRGN>(*b) : nullptr, mode);
}

CRgn* CRgn::FromHandle(HRGN region)
{
    return Wrapper<CRgn>(region);
}
