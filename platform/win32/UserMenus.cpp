// Menus: handles to item lists, menu templates the module registers, and pop-up menus answered by the
// UI driver.

#include "win32/Error.h"
#include "win32/UiDriver.h"
#include "win32/UserInternal.h"

#include <algorithm>
#include <map>

using namespace mvplatform::user;

namespace {

struct MenuItem
{
    UINT flags = 0;
    UINT id = 0;
    std::wstring text;
    HMENU popup = nullptr;
};

struct Menu
{
    bool popup = false;
    std::vector<MenuItem> items;
};

struct Menus
{
    std::map<HMENU, Menu> menus;
    std::uintptr_t next = 1;
    std::map<int, std::vector<mvplatform::MenuTemplateItem>> templates;
    std::map<UINT, CString> strings;
};

Menus& GetMenus()
{
    static Menus menus;
    return menus;
}

Menu* FindMenu(HMENU handle)
{
    auto& menus = GetMenus().menus;
    auto found = menus.find(handle);
    return found == menus.end() ? nullptr : &found->second;
}

HMENU NewMenu(bool popup)
{
    Menus& menus = GetMenus();
    const auto handle = reinterpret_cast<HMENU>(0x4D000000u + menus.next++);
    menus.menus[handle].popup = popup;
    return handle;
}

// The menu and position of an item by command (searching pop-ups too) or by position.
bool Locate(HMENU handle, UINT item, UINT flags, Menu*& menu, size_t& index)
{
    Menu* m = FindMenu(handle);
    if (!m)
        return false;
    if (flags & MF_BYPOSITION) {
        if (item >= m->items.size())
            return false;
        menu = m;
        index = item;
        return true;
    }
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& entry = m->items[i];
        if (entry.popup) {
            if (Locate(entry.popup, item, flags, menu, index))
                return true;
        } else if (!(entry.flags & MF_SEPARATOR) && entry.id == item) {
            menu = m;
            index = i;
            return true;
        }
    }
    return false;
}

MenuItem MakeItem(UINT flags, UINT_PTR idOrPopup, LPCWSTR text)
{
    MenuItem item;
    item.flags = flags & ~(MF_BYPOSITION | MF_APPEND | MF_CHANGE | MF_DELETE | MF_REMOVE);
    if (flags & MF_POPUP)
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
    else
        item.id = static_cast<UINT>(idOrPopup);
    if (!(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && text)
        item.text = text;
    return item;
}

HMENU Build(const std::vector<mvplatform::MenuTemplateItem>& items, bool popup)
{
    HMENU menu = NewMenu(popup);
    for (const auto& item : items) {
        if (item.flags & MF_POPUP)
            AppendMenu(menu, item.flags, reinterpret_cast<UINT_PTR>(Build(item.items, true)), item.text);
        else
            AppendMenu(menu, item.flags, item.id, item.text);
    }
    return menu;
}

void Flatten(HMENU handle, std::vector<mvplatform::MenuEntry>& entries)
{
    const Menu* menu = FindMenu(handle);
    if (!menu)
        return;
    for (const MenuItem& item : menu->items) {
        if (item.flags & MF_SEPARATOR)
            continue;
        if (item.popup) {
            Flatten(item.popup, entries);
            continue;
        }
        mvplatform::MenuEntry entry;
        entry.id = item.id;
        entry.text = CString(item.text);
        entry.flags = item.flags;
        entries.push_back(entry);
    }
}

} // namespace

HMENU CreateMenu()
{
    return NewMenu(false);
}
HMENU CreatePopupMenu()
{
    return NewMenu(true);
}

BOOL DestroyMenu(HMENU menu)
{
    Menu* m = FindMenu(menu);
    if (!m)
        return FALSE;
    const std::vector<MenuItem> items = m->items;
    GetMenus().menus.erase(menu);
    for (const MenuItem& item : items)
        if (item.popup)
            DestroyMenu(item.popup);
    return TRUE;
}

BOOL IsMenu(HMENU menu)
{
    return FindMenu(menu) != nullptr;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCWSTR text)
{
    Menu* m = FindMenu(menu);
    if (!m || ((flags & MF_POPUP) && !FindMenu(reinterpret_cast<HMENU>(idOrPopup)))) {
        SetLastError(1401L); // ERROR_INVALID_MENU_HANDLE
        return FALSE;
    }
    m->items.push_back(MakeItem(flags, idOrPopup, text));
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCWSTR text)
{
    Menu* target = FindMenu(menu);
    if (!target)
        return FALSE;
    size_t index = target->items.size();
    if (position != static_cast<UINT>(-1)) {
        Menu* found = nullptr;
        if (Locate(menu, position, flags, found, index))
            target = found;
        else if (flags & MF_BYPOSITION)
            index = target->items.size();
        else
            return FALSE;
    }
    target->items.insert(target->items.begin() + static_cast<std::ptrdiff_t>(index),
                         MakeItem(flags, idOrPopup, text));
    return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCWSTR text)
{
    Menu* found = nullptr;
    size_t index = 0;
    if (!Locate(menu, position, flags, found, index))
        return FALSE;
    found->items[index] = MakeItem(flags, idOrPopup, text);
    return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags)
{
    Menu* found = nullptr;
    size_t index = 0;
    if (!Locate(menu, position, flags, found, index))
        return FALSE;
    found->items.erase(found->items.begin() + static_cast<std::ptrdiff_t>(index));
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags)
{
    Menu* found = nullptr;
    size_t index = 0;
    if (!Locate(menu, position, flags, found, index))
        return FALSE;
    const HMENU popup = found->items[index].popup;
    found->items.erase(found->items.begin() + static_cast<std::ptrdiff_t>(index));
    if (popup)
        DestroyMenu(popup);
    return TRUE;
}

int GetMenuItemCount(HMENU menu)
{
    const Menu* m = FindMenu(menu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    const Menu* m = FindMenu(menu);
    if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size())
        return static_cast<UINT>(-1);
    const MenuItem& item = m->items[static_cast<size_t>(position)];
    return item.popup ? static_cast<UINT>(-1) : item.id;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    const Menu* m = FindMenu(menu);
    if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size())
        return nullptr;
    return m->items[static_cast<size_t>(position)].popup;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    Menu* found = nullptr;
    size_t index = 0;
    if (!Locate(menu, item, flags, found, index))
        return static_cast<UINT>(-1);
    const MenuItem& entry = found->items[index];
    if (entry.popup)
        return (static_cast<UINT>(GetMenuItemCount(entry.popup)) << 8) | (entry.flags & 0xFFu) | MF_POPUP;
    return entry.flags;
}

int GetMenuString(HMENU menu, UINT item, LPWSTR text, int maxCount, UINT flags)
{
    Menu* found = nullptr;
    size_t index = 0;
    if (!Locate(menu, item, flags, found, index))
        return 0;
    const std::wstring& value = found->items[index].text;
    if (!text || maxCount <= 0)
        return static_cast<int>(value.size());
    const int count = std::min<int>(static_cast<int>(value.size()), maxCount - 1);
    std::copy_n(value.c_str(), count, text);
    text[count] = L'\0';
    return count;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check)
{
    Menu* found = nullptr;
    size_t index = 0;
    if (!Locate(menu, item, check & MF_BYPOSITION, found, index))
        return static_cast<DWORD>(-1);
    MenuItem& entry = found->items[index];
    const DWORD old = entry.flags & MF_CHECKED;
    entry.flags = (entry.flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return old;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable)
{
    Menu* found = nullptr;
    size_t index = 0;
    if (!Locate(menu, item, enable & MF_BYPOSITION, found, index))
        return -1;
    MenuItem& entry = found->items[index];
    const BOOL old = static_cast<BOOL>(entry.flags & (MF_GRAYED | MF_DISABLED));
    entry.flags = (entry.flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return old;
}

HMENU LoadMenu(HINSTANCE instance, LPCWSTR name)
{
    if (!IS_INTRESOURCE(name)) {
        SetLastError(1814L); // ERROR_RESOURCE_NAME_NOT_FOUND
        return nullptr;
    }
    const auto& templates = GetMenus().templates;
    auto found = templates.find(static_cast<int>(reinterpret_cast<ULONG_PTR>(name)));
    if (found == templates.end()) {
        SetLastError(1814L);
        return nullptr;
    }
    return Build(found->second, false);
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, LPCRECT rect)
{
    if (!FindMenu(menu) || !IsWindow(owner)) {
        SetLastError(1401L);
        return FALSE;
    }
    if (!(flags & TPM_NONOTIFY)) {
        SendMessage(owner, WM_ENTERMENULOOP, TRUE, 0);
        SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    }
    MSG idle;
    idle.hwnd = owner;
    idle.message = WM_ENTERIDLE;
    idle.wParam = MSGF_MENU;
    CallMsgFilter(&idle, MSGF_MENU);
    // The menu opens under the pointer: its loop hears where the pointer is, and a filter that wants the
    // menu gone (the pointer left what the menu belongs to) posts WM_CANCELMODE to the owner.
    MSG move;
    move.hwnd = owner;
    move.message = WM_MOUSEMOVE;
    GetCursorPos(&move.pt);
    move.lParam = MAKELPARAM(move.pt.x, move.pt.y);
    CallMsgFilter(&move, MSGF_MENU);
    MSG cancel;
    if (PeekMessage(&cancel, owner, WM_CANCELMODE, WM_CANCELMODE, PM_REMOVE)) {
        if (!(flags & TPM_NONOTIFY) && IsWindow(owner))
            SendMessage(owner, WM_EXITMENULOOP, TRUE, 0);
        return FALSE;
    }
    mvplatform::MenuRequest request;
    request.owner = owner;
    request.at = POINT{x, y};
    Flatten(menu, request.entries);
    const int position = mvplatform::GetUiDriver().ChooseMenuEntry(request);
    UINT chosen = 0;
    if (position >= 1 && static_cast<size_t>(position) <= request.entries.size()) {
        const mvplatform::MenuEntry& entry = request.entries[static_cast<size_t>(position - 1)];
        if (!(entry.flags & (MF_GRAYED | MF_DISABLED)))
            chosen = entry.id;
    }
    if (!(flags & TPM_NONOTIFY) && IsWindow(owner))
        SendMessage(owner, WM_EXITMENULOOP, TRUE, 0);
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    if (chosen && !(flags & TPM_NONOTIFY) && IsWindow(owner))
        PostMessage(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return chosen != 0;
}

HMENU GetMenu(HWND hWnd)
{
    Window* window = Find(hWnd);
    return window && !(window->style & WS_CHILD) ? window->menu : nullptr;
}

BOOL SetMenu(HWND hWnd, HMENU menu)
{
    Window* window = Find(hWnd);
    if (!window || (window->style & WS_CHILD))
        return FALSE;
    window->menu = menu;
    return TRUE;
}

namespace mvplatform {

void RegisterMenuTemplate(int id, std::vector<MenuTemplateItem> items)
{
    GetMenus().templates[id] = std::move(items);
}

void RegisterStringResource(UINT id, const CString& text)
{
    GetMenus().strings[id] = text;
}

CString LoadStringResource(UINT id)
{
    const auto& strings = GetMenus().strings;
    auto found = strings.find(id);
    return found == strings.end() ? CString() : found->second;
}

} // namespace mvplatform
