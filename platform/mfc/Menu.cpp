// CMenu over menu handles, with permanent and temporary wrappers.

#include "mfc/Menu.h"
#include "mfc/AfxWin.h"
#include "mfc/Wnd.h"

#include <map>
#include <memory>

// Wraps Win32 menu handles in CMenu objects and keeps two maps from handle to wrapper. An attached
// menu is owned by its wrapper, which destroys it in the destructor; a handle that is merely
// looked up gets a temporary wrapper, owned by the map. Creating and loading go through Attach and
// destroying goes through Detach, so m_hMenu and the permanent map change together.
IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace {

struct MenuMaps
{
    // These pointers do not own the wrappers; the entries of the temporary map do.
    std::map<HMENU, CMenu*> permanent;
    std::map<HMENU, std::unique_ptr<CMenu>> temporary;
};

MenuMaps& Maps()
{
    // Built on first use, so a static CMenu in another file can attach during start-up.
    static MenuMaps maps;
    return maps;
}

} // namespace

CMenu::~CMenu()
{
    // A temporary wrapper leaves its menu alone, and returns before it touches the maps that may
    // be erasing it.
    if (m_temporary || !m_hMenu)
        return;
    const HMENU menu = Detach();
    ::DestroyMenu(menu);
}

CMenu* CMenu::FromHandle(HMENU menu)
{
    if (!menu || !::IsMenu(menu))
        return nullptr;
    MenuMaps& maps = Maps();
    // The permanent map comes first, so callers get the owning object itself.
    if (auto found = maps.permanent.find(menu); found != maps.permanent.end())
        return found->second;
    // Temporary wrappers whose menus are gone are dropped on each such lookup, because the system
    // can reuse a handle value. Pointers to those wrappers end here.
    for (auto it = maps.temporary.begin(); it != maps.temporary.end();) {
        if (!::IsMenu(it->first))
            it = maps.temporary.erase(it);
        else
            ++it;
    }
    // Indexing adds an empty slot for a new handle; a known one keeps its wrapper, so repeated
    // lookups return the same pointer.
    auto& slot = maps.temporary[menu];
    if (!slot) {
        slot = std::make_unique<CMenu>();
        slot->m_hMenu = menu;
        slot->m_temporary = true;
    }
    return slot.get();
}

BOOL CMenu::Attach(HMENU menu)
{
    // The null test also catches a failed create or load, whose result is passed straight in.
    if (!menu || m_hMenu)
        return FALSE;
    m_hMenu = menu;
    Maps().permanent[menu] = this;
    // Deletes a temporary wrapper of the same handle, so pointers to it from FromHandle become
    // invalid.
    Maps().temporary.erase(menu);
    return TRUE;
}

HMENU CMenu::Detach()
{
    const HMENU menu = m_hMenu;
    if (menu) {
        auto& permanent = Maps().permanent;
        // Only this object's own entry is removed; an entry that another wrapper made for the
        // handle stays.
        if (auto found = permanent.find(menu); found != permanent.end() && found->second == this)
            permanent.erase(found);
    }
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::CreateMenu()
{
    return Attach(::CreateMenu());
}
BOOL CMenu::CreatePopupMenu()
{
    return Attach(::CreatePopupMenu());
}
BOOL CMenu::LoadMenu(UINT resourceId)
{
    return Attach(::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(resourceId)));
}
BOOL CMenu::LoadMenu(LPCTSTR resourceName)
{
    return Attach(::LoadMenu(AfxGetResourceHandle(), resourceName));
}
BOOL CMenu::DestroyMenu()
{
    // Detach clears m_hMenu first, so the destructor cannot destroy the menu a second time.
    return m_hMenu ? ::DestroyMenu(Detach()) : FALSE;
}
BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    return ::AppendMenu(m_hMenu, flags, idOrPopup, text);
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    return ::InsertMenu(m_hMenu, position, flags, idOrPopup, text);
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    return ::ModifyMenu(m_hMenu, position, flags, idOrPopup, text);
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags)
{
    return ::DeleteMenu(m_hMenu, position, flags);
}
BOOL CMenu::RemoveMenu(UINT position, UINT flags)
{
    return ::RemoveMenu(m_hMenu, position, flags);
}
int CMenu::GetMenuItemCount() const
{
    return ::GetMenuItemCount(m_hMenu);
}
UINT CMenu::GetMenuItemID(int position) const
{
    return ::GetMenuItemID(m_hMenu, position);
}
UINT CMenu::GetMenuState(UINT id, UINT flags) const
{
    return ::GetMenuState(m_hMenu, id, flags);
}

int CMenu::GetMenuString(UINT id, CString& text, UINT flags) const
{
    // With a null buffer the call returns the length without the terminator. "File" gives 4, so
    // the buffer holds 5 and is then cut back to 4.
    const int length = ::GetMenuString(m_hMenu, id, nullptr, 0, flags);
    std::wstring buffer(static_cast<size_t>(length) + 1, L'\0');
    ::GetMenuString(m_hMenu, id, buffer.data(), length + 1, flags);
    buffer.resize(static_cast<size_t>(length));
    text = CString(buffer);
    return length;
}

CMenu* CMenu::GetSubMenu(int position) const
{
    // The result belongs to the maps or to its owning object, so callers must not delete it.
    return FromHandle(::GetSubMenu(m_hMenu, position));
}
UINT CMenu::CheckMenuItem(UINT id, UINT check)
{
    return ::CheckMenuItem(m_hMenu, id, check);
}
UINT CMenu::EnableMenuItem(UINT id, UINT enable)
{
    return static_cast<UINT>(::EnableMenuItem(m_hMenu, id, enable));
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect)
{
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner ? owner->GetSafeHwnd() : nullptr, rect);
}
