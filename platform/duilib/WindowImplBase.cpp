/*
 * Ties a window to a paint manager: WM_CREATE builds the control tree from the skin, and later
 * messages go to the manager first and to CWindowWnd when it does not take them.
 */
#include "duilib/WindowImplBase.h"

#include "duilib/UIControl.h"
#include "win32/Module.h"

#include <algorithm>

namespace DuiLib {

void WindowImplBase::Notify(TNotifyUI&) {}

CControlUI* WindowImplBase::CreateControl(LPCWSTR)
{
    return nullptr;
}

void WindowImplBase::InitWindow() {}

CDuiString WindowImplBase::GetSkinPath()
{
    CDuiString folder = CPaintManagerUI::GetResourcePath();
    if (folder.IsEmpty()) {
        wchar_t module[MAX_PATH] = {};
        GetModuleFileName(CPaintManagerUI::GetInstance(), module, MAX_PATH);
        folder = module;
        // "C:\app\x.exe" is cut to "C:\app\" before the skin folder is added; with no separator
        // both searches give -1 and nothing is kept.
        folder = folder.Left(std::max(folder.ReverseFind(L'\\'), folder.ReverseFind(L'/')) + 1) + GetSkinFolder() +
                 L"\\";
    }
    return folder + GetSkinFile();
}

LRESULT WindowImplBase::OnNcHitTest(UINT, WPARAM, LPARAM, BOOL& handled)
{
    handled = TRUE;
    return HTCLIENT;
}

LRESULT WindowImplBase::OnCreate()
{
    m_PaintManager.Init(m_hWnd);
    const CDuiString path = GetSkinPath();
    m_PaintManager.SetImageFolder(path.Left(std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/')) + 1));
    CDialogBuilder builder;
    CControlUI* root = builder.Create(path, this, &m_PaintManager, m_skinError);
    // Returning -1 from WM_CREATE makes the window creation fail; m_skinError keeps the reason.
    if (!root)
        return -1;
    m_skinError.Empty();
    const SIZE size = m_PaintManager.GetInitSize();
    // Resized before the tree is attached, so its first layout already sees the final client area.
    if (size.cx > 0 && size.cy > 0)
        ResizeClient(size.cx, size.cy);
    m_PaintManager.AttachDialog(root);
    m_PaintManager.AddNotifier(this);
    InitWindow();
    m_PaintManager.SendNotify(root, L"windowinit");
    return 0;
}

LRESULT WindowImplBase::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return OnCreate();
    case WM_NCHITTEST: {
        BOOL handled = FALSE;
        const LRESULT code = OnNcHitTest(message, wParam, lParam, handled);
        if (handled)
            return code;
        break;
    }
    case WM_COMMAND:
        // A zero lParam means the command came from no control window.
        if (lParam == 0 && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
            Close(LOWORD(wParam));
            return 0;
        }
        break;
    case WM_DESTROY:
        m_PaintManager.RemoveNotifier(this);
        break;
    default:
        break;
    }
    LRESULT result = 0;
    // Until OnCreate has called Init the manager has no window, so earlier messages skip it.
    if (m_PaintManager.GetPaintWindow() && m_PaintManager.MessageHandler(message, wParam, lParam, result))
        return result;
    return CWindowWnd::HandleMessage(message, wParam, lParam);
}

} // namespace DuiLib
