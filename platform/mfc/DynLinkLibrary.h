#pragma once
// CDynLinkLibrary: puts an extension module in the chain of modules the class library looks in for
// resources, for as long as the object lives.

#include "mfc/AfxWin.h"
#include "mfc/CmdTarget.h"

#include <vector>

class CDynLinkLibrary : public CCmdTarget
{
    DECLARE_DYNAMIC(CDynLinkLibrary)
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL systemModule = FALSE);
    ~CDynLinkLibrary() override;
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    // The libraries alive, oldest first.
    static const std::vector<CDynLinkLibrary*>& Chain();

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;
};
