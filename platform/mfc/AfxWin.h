#pragma once
// The class library's globals: module and resource handles, extension modules, window-class
// registration and the message box.

#include "base/String.h"
#include "win32/WinUser.h"

// The record of an extension library (a module loaded into the host that brings resources).
struct AFX_EXTENSION_MODULE
{
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};

// TRUE once the record is filled with the module's handle (as its resource handle too).
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// Frees the CDynLinkLibrary objects made for the module; all is accepted and does not change that.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

// The host program's instance; the resource handle is where resources are looked for (the host's
// document manager pushes and pops it).
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);
void AfxSetInstanceHandle(HINSTANCE instance);

// TRUE when the class is registered now or was already.
BOOL AfxRegisterClass(WNDCLASS* wc);
// A class name for the style, cursor, brush and icon, registered on first use ("Afx:...").
LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                            HICON icon = nullptr);

// Through the UI driver, captioned with the application's name.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = ~0u);

// Sets the wait cursor for its life.
class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();

private:
    HCURSOR m_previous;
};
