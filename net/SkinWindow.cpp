#include "net/SkinWindow.h"

#include "duilib/UIControl.h"
#include "win32/Process.h"
#include "win32/WinUser.h"

#include "maker/Maker.h"
#include "maker/ui/UIFunction.h"

namespace {

bool IsInputControl(const CString& className, bool ignoreCase)
{
    for (const wchar_t* kind : {L"ButtonUI", L"OptionUI", L"SliderUI", L"EditUI", L"RichEditUI"})
        if (ignoreCase ? className.CompareNoCase(kind) == 0 : className == kind)
            return true;
    return false;
}

} // namespace

LRESULT SkinWindowHitTest(HWND window, const DuiLib::CPaintManagerUI& manager, POINT screen, SkinCaptionRule rule)
{
    POINT point = screen;
    ScreenToClient(window, &point);
    RECT client{};
    GetClientRect(window, &client);
    if (!IsZoomed(window)) {
        const RECT& box = manager.GetSizeBox();
        const bool left = point.x < client.left + box.left;
        const bool right = point.x >= client.right - box.right;
        if (point.y < client.top + box.top)
            return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
        if (point.y >= client.bottom - box.bottom)
            return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
        if (left)
            return HTLEFT;
        if (right)
            return HTRIGHT;
    }
    const RECT& caption = manager.GetCaptionRect();
    if (point.x >= client.left + caption.left && point.x < client.right - caption.right && point.y >= caption.top &&
        point.y < caption.bottom) {
        const DuiLib::CControlUI* control = manager.FindControl(point);
        if (rule == SkinCaptionRule::DragUnlessInputControl)
            return control && IsInputControl(control->GetClass(), false) ? HTCLIENT : HTCAPTION;
        return control && !IsInputControl(control->GetClass(), true) ? HTCAPTION : HTCLIENT;
    }
    return HTCLIENT;
}

bool OpenSkinWebLink(const CString& address, int show)
{
    const CString scheme = address.Left(8);
    if (scheme.Left(7).CompareNoCase(L"http://") != 0 && scheme.CompareNoCase(L"https://") != 0) {
        UIFunction::VQMessageBox(L"界面文件中的链接不是网址，没有打开：" + address, CString());
        return false;
    }
    return reinterpret_cast<INT_PTR>(ShellExecute(nullptr, L"open", address, nullptr, nullptr, show)) > 32;
}
