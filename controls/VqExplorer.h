#pragma once
// CVqExplorer: the wrapper of the hosted WebBrowser control (class "Shell Embedding"), as the class
// wizard generates one: the control's properties and methods that the module's pages use.

#include "mfc/Afx.h"

class CVqExplorer : public CWnd
{
    DECLARE_DYNAMIC(CVqExplorer)
public:
    // Makes the control as a child window of the parent.
    BOOL Create(LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void put_Silent(BOOL silent);
    BOOL get_Silent();
    // Shows the page at the address: a local path, a file:// or an http(s):// address.
    void Navigate(LPCTSTR url);
    CString get_LocationURL();
    // The page's title, or its file name when it has none.
    CString get_LocationName();
    // READYSTATE_COMPLETE once a page is shown.
    long get_ReadyState();
    // The source text of the page shown, empty without one.
    CString GetDocumentHtml();
};
