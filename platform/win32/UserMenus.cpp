// Menus: handles to item lists, menu templates the module registers, and pop-up menus answered by the
// UI driver.

#include "win32/Error.h"
#include "win32/UiDriver.h"
#include "win32/UserInternal.h"
#include "win32/WinGdi.h"

#include <algorithm>
#include <map>

using namespace mvplatform::user;

namespace {

// Menus live as item lists in one process-wide table, keyed by handles that are table keys and not
// pointers, and each call looks its handle up there again. LoadMenu expands a registered template
// into a fresh menu through Build and AppendMenu, and calls that name an item go through Locate,
// which can end up in a sub-menu. TrackPopupMenu flattens the menu tree into rows, shows them in a
// window whose procedure writes the choice into the current MenuLoop, and asks the UI driver when
// input leaves the menu open. The table takes no lock, so these calls belong on one thread.
struct MenuItem
{
    UINT flags = 0;
    UINT id = 0;
    std::wstring text;
    // Non-null marks a sub-menu entry; id then stays 0 and plays no part in a search by command.
    HMENU popup = nullptr;
};

struct Menu
{
    bool popup = false;
    std::vector<MenuItem> items;
};

struct Menus
{
    // A map keeps a Menu at its address while others are added or erased, so a pointer from
    // FindMenu holds until that same menu is destroyed.
    std::map<HMENU, Menu> menus;
    // Only counts up, so the handle of a destroyed menu is not handed out again and a stale one
    // fails its lookup.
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
    // The first menu gets 0x4D000001, the second 0x4D000002.
    const auto handle = reinterpret_cast<HMENU>(0x4D000000u + menus.next++);
    // The subscript creates the entry, which is what makes the handle known to FindMenu.
    menus.menus[handle].popup = popup;
    return handle;
}

// The menu and position of an item by command (searching pop-ups too) or by position.
bool Locate(HMENU handle, UINT item, UINT flags, Menu*& menu, size_t& index)
{
    Menu* m = FindMenu(handle);
    if (!m)
        return false;
    // A position counts from 0 in this menu alone, separators included: with three items, 2 is the
    // last and 3 fails. On failure the outputs stay as the caller set them.
    if (flags & MF_BYPOSITION) {
        if (item >= m->items.size())
            return false;
        menu = m;
        index = item;
        return true;
    }
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& entry = m->items[i];
        // A sub-menu entry is searched, not matched. A hit inside it returns the inner menu, so
        // the caller then edits the sub-menu. With duplicate commands the first one met in
        // depth-first order wins.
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

// Turns the arguments shared by append, insert and modify into a stored item. The bits that steer
// the call are stripped, so the kept flags describe the item alone.
MenuItem MakeItem(UINT flags, UINT_PTR idOrPopup, LPCWSTR text)
{
    MenuItem item;
    item.flags = flags & ~(MF_BYPOSITION | MF_APPEND | MF_CHANGE | MF_DELETE | MF_REMOVE);
    if (flags & MF_POPUP)
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
    else
        item.id = static_cast<UINT>(idOrPopup);
    // With a separator, bitmap or owner-drawn item the last argument need not point to characters,
    // so it is not read as a string.
    if (!(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && text)
        item.text = text;
    return item;
}

HMENU Build(const std::vector<mvplatform::MenuTemplateItem>& items, bool popup)
{
    HMENU menu = NewMenu(popup);
    for (const auto& item : items) {
        // The inner Build runs before the append that uses its result, as AppendMenu refuses a
        // sub-menu handle that is not yet in the table.
        if (item.flags & MF_POPUP)
            AppendMenu(menu, item.flags, reinterpret_cast<UINT_PTR>(Build(item.items, true)), item.text);
        else
            AppendMenu(menu, item.flags, item.id, item.text);
    }
    return menu;
}

// Lists the choosable entries of a menu tree in display order: separators are dropped and a
// sub-menu is replaced by its own entries. Open, separator, sub-menu {A, B}, Close becomes Open,
// A, B, Close, so position 3 (from 1) means B.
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

// The menu being tracked: its window shows the entries, and the pointer's input while it is open goes
// to that window (it holds the capture), as a menu loop takes all the pointer's input.
struct MenuLoop
{
    // The window whose posted WM_CANCELMODE closes the menu.
    HWND owner = nullptr;
    std::vector<mvplatform::MenuEntry> entries;
    // The highlighted row counted from 0, or -1 for none; chosen counts from 1, hence the + 1
    // wherever a row becomes a choice.
    int hot = -1;
    // -1 while open; then the chosen position from 1, or 0 for none.
    int chosen = -1;
};

// Points at the MenuLoop on the stack of the innermost running TrackPopupMenu, and is null when no
// menu is open.
MenuLoop* g_pMenuLoop = nullptr;

// Hit testing, painting and the window's height all use this value and a one-pixel border, so the
// three must change together.
constexpr int kMenuRowHeight = 22;
constexpr int kMenuTextIndent = 24;

int MenuRowAt(const MenuLoop& loop, HWND hWnd, POINT client)
{
    RECT rect;
    GetClientRect(hWnd, &rect);
    // The y test must come before the division: at y = 0, (0 - 1) / 22 truncates to 0 and the
    // border would count as the first row.
    if (client.x < rect.left || client.x >= rect.right || client.y < 1)
        return -1;
    // Row 0 covers y 1 to 22 and row 1 starts at 23, since (23 - 1) / 22 = 1.
    const int row = (client.y - 1) / kMenuRowHeight;
    return row < static_cast<int>(loop.entries.size()) ? row : -1;
}

bool Selectable(const mvplatform::MenuEntry& entry)
{
    return !(entry.flags & (MF_GRAYED | MF_DISABLED));
}

void PaintMenuWindow(HWND hWnd, const MenuLoop& loop)
{
    PAINTSTRUCT ps;
    const HDC hdc = BeginPaint(hWnd, &ps);
    RECT client;
    GetClientRect(hWnd, &client);
    // A system colour index plus one stands for that colour's brush, so there is no brush to
    // delete.
    FillRect(hdc, &client, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_MENU + 1)));
    const HGDIOBJ oldFont = SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(hdc, TRANSPARENT);
    for (size_t i = 0; i < loop.entries.size(); ++i) {
        const mvplatform::MenuEntry& entry = loop.entries[i];
        // The same geometry as MenuRowAt: row 1 spans y 23 up to, not including, 45.
        RECT row{client.left + 1, 1 + static_cast<int>(i) * kMenuRowHeight, client.right - 1,
                 1 + static_cast<int>(i + 1) * kMenuRowHeight};
        // A greyed row may be hot but is not drawn highlighted.
        const bool hot = static_cast<int>(i) == loop.hot && Selectable(entry);
        if (hot)
            FillRect(hdc, &row, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_HIGHLIGHT + 1)));
        SetTextColor(hdc, GetSysColor(!Selectable(entry) ? COLOR_GRAYTEXT
                                                         : (hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT)));
        if (entry.flags & MF_CHECKED) {
            // A 6 by 6 square that stays left of the text, which starts at kMenuTextIndent.
            RECT mark{row.left + 8, row.top + kMenuRowHeight / 2 - 3, row.left + 14, row.top + kMenuRowHeight / 2 + 3};
            FillRect(hdc, &mark, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_MENUTEXT + 1)));
        }
        row.left += kMenuTextIndent;
        const std::wstring text = entry.text.str();
        DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &row, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    // The old font goes back in before EndPaint gives up the device context.
    SelectObject(hdc, oldFont);
    const HBRUSH border = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOWFRAME + 1));
    FrameRect(hdc, &client, border);
    EndPaint(hWnd, &ps);
}

LRESULT CALLBACK MenuWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MenuLoop* loop = g_pMenuLoop;
    // With no menu being tracked there is no loop to work on; messages sent while the outermost
    // menu's window is being created come here too, as TrackPopupMenu sets the pointer afterwards.
    if (!loop)
        return DefWindowProc(hWnd, message, wParam, lParam);
    const POINT client{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_PAINT:
        PaintMenuWindow(hWnd, *loop);
        return 0;
    // Claims the erase as done, because PaintMenuWindow fills the whole client area itself.
    case WM_ERASEBKGND:
        return 1;
    case WM_MOUSEMOVE: {
        // The menu's message filter hears every move first, wherever the pointer is; one that wants the
        // menu gone posts WM_CANCELMODE to the owner.
        MSG move{hWnd, WM_MOUSEMOVE, wParam, lParam, 0, client};
        ClientToScreen(hWnd, &move.pt);
        const bool swallowed = CallMsgFilter(&move, MSGF_MENU) != FALSE;
        MSG cancel;
        // Taking the message out of the queue keeps the owner from receiving a cancel meant for
        // this menu.
        if (PeekMessage(&cancel, loop->owner, WM_CANCELMODE, WM_CANCELMODE, PM_REMOVE)) {
            loop->chosen = 0;
            return 0;
        }
        // A move the filter swallowed clears the highlight, as if the pointer were on no row.
        const int row = swallowed ? -1 : MenuRowAt(*loop, hWnd, client);
        if (row != loop->hot) {
            loop->hot = row;
            InvalidateRect(hWnd, nullptr, FALSE);
        }
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        // A press outside the menu closes it.
        if (MenuRowAt(*loop, hWnd, client) < 0) {
            // MenuRowAt also gives -1 for the border, so the window's own bounds decide: a press
            // on the border leaves the menu open.
            RECT rect;
            GetClientRect(hWnd, &rect);
            if (client.x < rect.left || client.x >= rect.right || client.y < rect.top || client.y >= rect.bottom)
                loop->chosen = 0;
        }
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
        const int row = MenuRowAt(*loop, hWnd, client);
        // The choice is made on release. Releasing over a greyed row, or over none, keeps the menu
        // open.
        if (row >= 0 && Selectable(loop->entries[static_cast<size_t>(row)]))
            loop->chosen = row + 1;
        return 0;
    }
    case WM_KEYDOWN:
        // Return does not ask whether the hot row is greyed; TrackPopupMenu turns such a choice
        // into 0.
        if (wParam == VK_ESCAPE)
            loop->chosen = 0;
        else if (wParam == VK_RETURN && loop->hot >= 0)
            loop->chosen = loop->hot + 1;
        return 0;
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

// The window of a tracked menu, placed with its top-left corner at the point.
HWND ShowMenuWindow(const MenuLoop& loop, HWND owner, POINT at)
{
    // A static initialiser registers the window class once, on the first menu shown.
    static const bool registered = [] {
        AddSystemClass(L"#32768", MenuWindowProc, CS_SAVEBITS | CS_DBLCLKS, 0, nullptr);
        return true;
    }();
    (void)registered;
    int width = 80;
    const HDC hdc = GetDC(nullptr);
    // Measures with the font PaintMenuWindow draws with; another font would make the width wrong.
    const HGDIOBJ old = SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
    for (const mvplatform::MenuEntry& entry : loop.entries) {
        SIZE size{0, 0};
        GetTextExtentPoint32(hdc, entry.text.GetString(), entry.text.GetLength(), &size);
        // Text 100 pixels wide gives 100 + 24 + 24 = 148; short entries keep the minimum of 80.
        width = std::max<int>(width, size.cx + kMenuTextIndent + 24);
    }
    SelectObject(hdc, old);
    ReleaseDC(nullptr, hdc);
    // Three entries give 3 * 22 + 2 = 68, the 2 being the top and bottom border.
    const int height = static_cast<int>(loop.entries.size()) * kMenuRowHeight + 2;
    return CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"#32768", L"Popup Menu", WS_POPUP | WS_VISIBLE, at.x, at.y, width,
                          height, owner, nullptr, nullptr, nullptr);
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
    // The items are copied because erasing the menu invalidates m. Erasing before the recursion
    // also ends it should a sub-menu lead back to this menu, whose handle is unknown by then.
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

// Puts the new item in front of the one named. A position of -1, or one past the end given by
// position, appends; an unknown command fails.
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCWSTR text)
{
    Menu* target = FindMenu(menu);
    if (!target)
        return FALSE;
    size_t index = target->items.size();
    if (position != static_cast<UINT>(-1)) {
        Menu* found = nullptr;
        // A command found in a sub-menu moves the insertion there, next to that command.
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
    // The whole item is replaced, so a check mark or greyed state missing from flags is lost.
    found->items[index] = MakeItem(flags, idOrPopup, text);
    return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags)
{
    Menu* found = nullptr;
    size_t index = 0;
    if (!Locate(menu, position, flags, found, index))
        return FALSE;
    // Just the entry goes. A sub-menu it held stays in the table and its handle remains usable,
    // unlike with DeleteMenu.
    found->items.erase(found->items.begin() + static_cast<std::ptrdiff_t>(index));
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags)
{
    Menu* found = nullptr;
    size_t index = 0;
    if (!Locate(menu, position, flags, found, index))
        return FALSE;
    // Read before the erase, which destroys the entry holding it.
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
    // A sub-menu has no command, so it answers -1 just like a bad position.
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
    // A sub-menu packs its item count above the low flag byte: three plain items give 0x300 |
    // MF_POPUP = 0x310.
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
    // Without a buffer the call reports the full length, not counting the terminator.
    if (!text || maxCount <= 0)
        return static_cast<int>(value.size());
    // maxCount includes the terminator: "Save" with a maxCount of 3 copies "Sa" and returns 2.
    const int count = std::min<int>(static_cast<int>(value.size()), maxCount - 1);
    std::copy_n(value.c_str(), count, text);
    text[count] = L'\0';
    return count;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check)
{
    Menu* found = nullptr;
    size_t index = 0;
    // Of the flags, Locate needs just the choice between position and command; the rest is the new
    // state.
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
    // 0 means the item was enabled, and -1 above means there was no such item.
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
    // Each load builds new menus, so changes to one do not reach the template or another loaded
    // copy.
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
    MenuLoop loop;
    loop.owner = owner;
    // Must follow WM_INITMENUPOPUP, in which the owner may still check, grey or add items; the
    // entries are a snapshot from here on.
    Flatten(menu, loop.entries);
    const HWND window = ShowMenuWindow(loop, owner, POINT{x, y});
    // Kept so that a menu opened while another is tracked can hand control back to it.
    MenuLoop* const outer = g_pMenuLoop;
    g_pMenuLoop = &loop;
    const HWND capturedBefore = GetCapture();
    SetCapture(window);
    MSG idle;
    idle.hwnd = owner;
    idle.message = WM_ENTERIDLE;
    idle.wParam = MSGF_MENU;
    CallMsgFilter(&idle, MSGF_MENU);
    // The menu opens under the pointer: its loop hears where the pointer is first.
    POINT cursor;
    GetCursorPos(&cursor);
    POINT client = cursor;
    ScreenToClient(window, &client);
    SendMessage(window, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
    // Then the host's pointer input for this moment works it; what it leaves open the UI driver answers.
    mvplatform::RunModalInput([&loop, window] { return loop.chosen < 0 && IsWindow(window); });
    int position = loop.chosen;
    // A value of 0 is already an answer (closed without a choice), so the driver is asked only
    // while chosen is still -1.
    if (position < 0) {
        mvplatform::MenuRequest request;
        request.owner = owner;
        request.at = POINT{x, y};
        request.entries = loop.entries;
        position = mvplatform::GetUiDriver().ChooseMenuEntry(request);
    }
    // Another window may have taken the capture meanwhile, and that one is left alone.
    if (GetCapture() == window)
        ReleaseCapture();
    if (IsWindow(capturedBefore))
        SetCapture(capturedBefore);
    // loop is a local variable, so the global must stop pointing at it before this function
    // returns; doing it first also keeps messages sent during DestroyWindow away from it.
    g_pMenuLoop = outer;
    if (IsWindow(window))
        DestroyWindow(window);
    UINT chosen = 0;
    // Covers 0 and any answer outside the list; both leave the command at 0.
    if (position >= 1 && static_cast<size_t>(position) <= loop.entries.size()) {
        const mvplatform::MenuEntry& entry = loop.entries[static_cast<size_t>(position - 1)];
        if (!(entry.flags & (MF_GRAYED | MF_DISABLED)))
            chosen = entry.id;
    }
    if (!(flags & TPM_NONOTIFY) && IsWindow(owner))
        SendMessage(owner, WM_EXITMENULOOP, TRUE, 0);
    // With this flag the result is the command itself and no WM_COMMAND is posted.
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    // Posted rather than sent, so the owner handles the command after this call has returned. The
    // owner is checked again because its own handlers may have destroyed it.
    if (chosen && !(flags & TPM_NONOTIFY) && IsWindow(owner))
        PostMessage(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return chosen != 0;
}

HMENU GetMenu(HWND hWnd)
{
    Window* window = Find(hWnd);
    // A child window has no menu bar, so it reports none whatever its field holds.
    return window && !(window->style & WS_CHILD) ? window->menu : nullptr;
}

BOOL SetMenu(HWND hWnd, HMENU menu)
{
    Window* window = Find(hWnd);
    if (!window || (window->style & WS_CHILD))
        return FALSE;
    // The previous menu is not destroyed and stays the caller's to deal with.
    window->menu = menu;
    return TRUE;
}

namespace mvplatform {

void RegisterMenuTemplate(int id, std::vector<MenuTemplateItem> items)
{
    // Registering an id again replaces its template; menus already loaded from it are unaffected.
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
    // An unknown id gives an empty string, not an error.
    return found == strings.end() ? CString() : found->second;
}

} // namespace mvplatform
