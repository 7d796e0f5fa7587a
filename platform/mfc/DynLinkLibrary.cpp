// CDynLinkLibrary: the chain of extension modules.

#include "mfc/DynLinkLibrary.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CCmdTarget)

namespace {

std::vector<CDynLinkLibrary*>& Libraries()
{
    static std::vector<CDynLinkLibrary*> libraries;
    return libraries;
}

} // namespace

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL systemModule)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(systemModule)
{
    Libraries().push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    std::erase(Libraries(), this);
}

const std::vector<CDynLinkLibrary*>& CDynLinkLibrary::Chain()
{
    return Libraries();
}
