#pragma once
// The hosted web browser: a child window of class "Shell Embedding" (a dialog template's control or a
// window made with CreateWindowEx) that shows one page, laid out by litehtml and painted through cairo
// and pango. A page is a local file (a path in either separator form, or a file:// address) or an
// http(s):// address, fetched with a time-out by a worker while the window's thread goes on, as the
// control does: the window shows it when it comes, on its own thread's message pump. Its stylesheets and
// PNG or BMP pictures come from beside it. Links are not followed and scripts do not run. A page that cannot be had or laid out shows its
// file name and its title instead.
//
// The wrapper classes reach it as they would the control's dispatch interface, through these functions.

#include "win32/WinUser.h"

inline constexpr wchar_t kWebBrowserClassName[] = L"Shell Embedding";

// The dispatch ids of the control's members the wrappers call.
inline constexpr int DISPID_WEBBROWSER_NAVIGATE = 104;
inline constexpr int DISPID_WEBBROWSER_DOCUMENT = 203;
inline constexpr int DISPID_WEBBROWSER_LOCATIONNAME = 210;
inline constexpr int DISPID_WEBBROWSER_LOCATIONURL = 211;
inline constexpr int DISPID_WEBBROWSER_SILENT = 551;

enum READYSTATE {
    READYSTATE_UNINITIALIZED = 0,
    READYSTATE_LOADING = 1,
    READYSTATE_LOADED = 2,
    READYSTATE_INTERACTIVE = 3,
    READYSTATE_COMPLETE = 4,
};

namespace mvplatform {

// Loads a local page and shows it; false (the fallback shown) when it could not be had or laid out. A
// web page is only asked for: false, READYSTATE_LOADING until it comes. A navigation ends the fetch of
// the one before. A window that is no browser gives false and is left alone.
bool WebBrowserNavigate(HWND browser, const CString& address);
// Silent only keeps the flag: the stand-in asks nothing of the user either way.
void WebBrowserSetSilent(HWND browser, bool silent);
bool WebBrowserIsSilent(HWND browser);
// The address last navigated to, as given; empty before any.
CString WebBrowserLocationUrl(HWND browser);
// The page's title, or its file name when it has none.
CString WebBrowserLocationName(HWND browser);
// The page's source text after its load; empty before one or when it could not be had.
CString WebBrowserDocumentHtml(HWND browser);
// READYSTATE_UNINITIALIZED before a navigation, READYSTATE_LOADING while a web page is on its way,
// READYSTATE_COMPLETE after a page was shown, and READYSTATE_LOADED when only its name could be shown.
READYSTATE WebBrowserReadyState(HWND browser);
// How many pixels tall the laid-out page is (0 without one).
int WebBrowserPageHeight(HWND browser);

} // namespace mvplatform
