// The class library's globals: handles, extension modules, class registration, message boxes.

#include "mfc/AfxWin.h"
#include "mfc/DynLinkLibrary.h"
#include "mfc/Exception.h"
#include "mfc/WinApp.h"
#include "mfc/Wnd.h"
#include "win32/Module.h"

#include <map>

namespace {

struct Handles
{
    HINSTANCE instance = nullptr;
    HINSTANCE resource = nullptr;
    bool instanceSet = false;
};

// The instance defaults to the running program's module on first use. The setters come through
// here too, so the default is filled in before a caller's value overwrites it and cannot replace
// that value later.
Handles& GetHandles()
{
    static Handles handles;
    if (!handles.instanceSet) {
        handles.instanceSet = true;
        handles.instance = GetModuleHandleW(nullptr);
    }
    return handles;
}

} // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module)
{
    if (!module)
        return FALSE;
    state.hModule = module;
    state.hResource = module;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all)
{
    // Matches are gathered first, so no library is deleted while the loop still walks the chain.
    std::vector<CDynLinkLibrary*> mine;
    for (CDynLinkLibrary* library : CDynLinkLibrary::Chain())
        if (library->m_hModule == state.hModule)
            mine.push_back(library);
    for (CDynLinkLibrary* library : mine)
        delete library;
}

HINSTANCE AfxGetInstanceHandle()
{
    return GetHandles().instance;
}

HINSTANCE AfxGetResourceHandle()
{
    Handles& handles = GetHandles();
    // Until a resource handle is set, or after it is set back to null, resources come from the
    // instance handle.
    return handles.resource ? handles.resource : handles.instance;
}

void AfxSetResourceHandle(HINSTANCE resource)
{
    GetHandles().resource = resource;
}
void AfxSetInstanceHandle(HINSTANCE instance)
{
    GetHandles().instance = instance;
}

BOOL AfxRegisterClass(WNDCLASS* wc)
{
    if (!wc)
        return FALSE;
    WNDCLASS existing;
    // A class already known under this name and instance counts as success; its attributes are not
    // compared with those in wc.
    if (GetClassInfo(wc->hInstance, wc->lpszClassName, &existing))
        return TRUE;
    return RegisterClass(wc) != 0;
}

LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon)
{
    // Callers keep the returned pointer, so the names live in a static map, whose strings stay at
    // their address when more are added.
    static std::map<std::wstring, std::wstring> names;
    CString name;
    // Everything that distinguishes one class from another goes into the name, so equal arguments
    // under the same instance handle share one registration.
    name.Format(L"Afx:%p:%x:%p:%p:%p", static_cast<void*>(AfxGetInstanceHandle()), classStyle,
                static_cast<void*>(cursor), static_cast<void*>(background), static_cast<void*>(icon));
    auto found = names.find(name.str());
    if (found != names.end())
        return found->second.c_str();
    auto& stored = names[name.str()];
    stored = name.str();
    WNDCLASS wc;
    wc.style = classStyle;
    wc.lpfnWndProc = &DefWindowProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = stored.c_str();
    if (!AfxRegisterClass(&wc))
        AfxThrowResourceException();
    return stored.c_str();
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT helpId)
{
    CWnd* main = AfxGetMainWnd();
    return MessageBox(main ? main->GetSafeHwnd() : nullptr, text, AfxGetApp()->m_pszAppName, type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpId)
{
    return AfxMessageBox(mvplatform::LoadStringResource(promptId), type, helpId);
}

// SetCursor returns the cursor it replaces, which the destructor puts back; nested objects
// therefore unwind in the right order.
CWaitCursor::CWaitCursor() : m_previous(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
CWaitCursor::~CWaitCursor()
{
    SetCursor(m_previous);
}
// Shows the wait cursor again after other code changed it. m_previous is left alone, so the
// destructor still returns to the cursor from before the wait.
void CWaitCursor::Restore()
{
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
}
