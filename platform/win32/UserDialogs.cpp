// Dialogs from registered templates, the modal run through the UI driver, message boxes and the common
// file and folder dialogs.

#include "win32/CommCtrl.h"
#include "win32/Error.h"
#include "win32/Files.h"
#include "win32/KeyNames.h"
#include "win32/UiDriver.h"
#include "win32/UserInternal.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <cstring>
#include <map>
#include <vector>

using namespace mvplatform::user;

namespace {

// Implements the Win32 dialog, message box and file or folder dialog calls, with a UI driver
// answering in the user's place. Templates registered by integer id are turned into a dialog
// window and its controls by CreateDialogParam, so registration has to come first. DialogBoxParam
// then passes the window to RunModalDialog, which wraps it in an adapter through which the driver
// reads, fills and presses controls by sending the messages real input would cause. EndDialog only
// records the result in the window's state, where the modal run finds it. Message boxes and file
// choices skip windows altogether and go to the driver as request structures.
std::map<int, mvplatform::DialogTemplate>& Templates()
{
    static std::map<int, mvplatform::DialogTemplate> templates;
    return templates;
}

// Only integer resource names resolve here. A null or string name gives nullptr, which the callers
// treat as a missing template.
const mvplatform::DialogTemplate* TemplateOf(LPCWSTR name)
{
    if (!name || !IS_INTRESOURCE(name))
        return nullptr;
    return mvplatform::FindDialogTemplate(static_cast<int>(reinterpret_cast<ULONG_PTR>(name)));
}

DLGPROC DialogProcOf(HWND dialog)
{
    return reinterpret_cast<DLGPROC>(GetWindowLongPtr(dialog, DWLP_DLGPROC));
}

// Looks at the dialog's direct children in their stored order. It tests the child's own WS_VISIBLE
// bit rather than IsWindowVisible, because CreateDialogParam calls this while the dialog is still
// hidden, and IsWindowVisible also depends on the parents.
HWND FirstTabStop(HWND dialog)
{
    Window* window = Find(dialog);
    if (!window)
        return nullptr;
    for (HWND child : window->children) {
        const auto style = static_cast<DWORD>(GetWindowLongPtr(child, GWL_STYLE));
        if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED))
            return child;
    }
    return nullptr;
}

// Class names are matched without regard to case, so the key is lower-cased and must be compared
// with lower-case literals, such as "syslistview32" for SysListView32. An unknown handle gives an
// empty key.
std::wstring ClassKey(HWND hWnd)
{
    Window* window = Find(hWnd);
    return window ? Lower(window->className) : std::wstring();
}

CString WindowTextOf(HWND hWnd)
{
    const int length = GetWindowTextLength(hWnd);
    // One extra character leaves room for the terminator that GetWindowText writes; the resize
    // below drops it again so that it does not become part of the text.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    GetWindowText(hWnd, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return CString(text);
}

// Finds the entry of a combo or list box by its text, or "#n" for the n-th entry.
int FindEntry(HWND control, const CString& value, bool combo)
{
    const int count = static_cast<int>(SendMessage(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
    // A lone "#" is looked up as text. With more after it, the rest must be a whole decimal number
    // below the count: with 5 entries "#4" gives 4, while "#5" and "#4x" give -1 and do not fall
    // back to a text search.
    if (value.GetLength() > 1 && value[0] == L'#') {
        wchar_t* end = nullptr;
        const long n = std::wcstol(value.GetString() + 1, &end, 10);
        if (end && *end == L'\0' && n >= 0 && n < count)
            return static_cast<int>(n);
        return -1;
    }
    // A start index of -1 makes the search begin at the first entry. No match comes back as a
    // negative value, so callers need only test the sign.
    const LRESULT found = SendMessage(control, combo ? CB_FINDSTRINGEXACT : LB_FINDSTRINGEXACT,
                                      static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
    return static_cast<int>(found);
}

enum class Pointer {
    None,
    Move,
    Click,
    DoubleClick,
};

// "move x,y", "click x,y" or "dblclick x,y"; the point's text is what follows the word.
Pointer PointerActionOf(const CString& value, CString& where)
{
    // The trailing space is part of each word, so "click 10,20" matches and leaves "10,20", while
    // "clicked" is left alone as an ordinary value.
    static const struct
    {
        const wchar_t* word;
        Pointer action;
    } kWords[] = {
        {L"move ", Pointer::Move}, {L"click ", Pointer::Click}, {L"dblclick ", Pointer::DoubleClick}};
    for (const auto& entry : kWords) {
        const int length = static_cast<int>(std::wcslen(entry.word));
        if (value.Left(length) == entry.word) {
            where = value.Mid(length);
            return entry.action;
        }
    }
    return Pointer::None;
}

// The mouse at "x,y" of the window's client area, as Windows reports it: a move; a click adds button down
// and up, a double click the second press. A click that closes the window ends there.
bool PointAt(HWND window, const CString& where, Pointer action)
{
    int x = 0;
    int y = 0;
    wchar_t tail = 0;
    // The extra %lc catches trailing text. "12,34" converts two fields and is accepted, "12,34x"
    // converts three and "12" only one, and both are refused before a message is sent.
    if (std::swscanf(where.GetString(), L"%d,%d%lc", &x, &y, &tail) != 2)
        return false;
    const LPARAM point = MAKELPARAM(x, y);
    SendMessage(window, WM_MOUSEMOVE, 0, point);
    if (action == Pointer::Move)
        return true;
    SendMessage(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
    // Any of these messages can run a handler that destroys the window, so the handle is checked
    // again before the next one. The result stays true, because the click itself was delivered.
    if (IsWindow(window))
        SendMessage(window, WM_LBUTTONUP, 0, point);
    if (action == Pointer::DoubleClick && IsWindow(window)) {
        SendMessage(window, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
        if (IsWindow(window))
            SendMessage(window, WM_LBUTTONUP, 0, point);
    }
    return true;
}

// "keys TEXT": the keys typed into the control, or into the child of it that has the focus (the box a
// grid opened over a cell), each served by the message loop as the keyboard's would be.
bool TypeInto(HWND control, const CString& keys)
{
    std::vector<mvplatform::KeyStroke> strokes;
    CString error;
    // The whole text is parsed before the first key is posted, so a malformed one types nothing at
    // all.
    if (!mvplatform::ParseKeyStrokes(keys, strokes, error))
        return false;
    // Focus already on the control or inside it is left alone. Moving it to the control would take
    // it away from an edit box opened over a grid cell, and the keys would go to the grid.
    if (GetFocus() != control && !IsChild(control, GetFocus()))
        SetFocus(control);
    // The focus is read anew for each message and the queue is pumped after it, since one key may
    // open a child box or move the focus and the next key has to follow. The 1 in lParam is the
    // repeat count.
    const auto post = [](UINT message, WPARAM key) {
        PostMessage(GetFocus(), message, key, 1);
        mvplatform::PumpMessages();
    };
    for (const mvplatform::KeyStroke& stroke : strokes) {
        // A stroke without a key code carries only a character, so it goes out as WM_CHAR with no
        // key down or up around it.
        if (stroke.key == 0) {
            post(WM_CHAR, static_cast<WPARAM>(stroke.character));
            continue;
        }
        if (stroke.shift)
            post(WM_KEYDOWN, VK_SHIFT);
        post(WM_KEYDOWN, static_cast<WPARAM>(stroke.key));
        post(WM_KEYUP, static_cast<WPARAM>(stroke.key));
        if (stroke.shift)
            post(WM_KEYUP, VK_SHIFT);
    }
    return true;
}

// Finds the row of a list view by its first column's text, or "#n" for the n-th row.
int FindListViewRow(HWND control, const CString& value)
{
    const auto count = static_cast<int>(SendMessage(control, LVM_GETITEMCOUNT, 0, 0));
    if (value.GetLength() > 1 && value[0] == L'#') {
        wchar_t* end = nullptr;
        const long n = std::wcstol(value.GetString() + 1, &end, 10);
        return end && *end == L'\0' && n >= 0 && n < count ? static_cast<int>(n) : -1;
    }
    // The comparison is exact, and the first matching row wins when several have the same text.
    for (int row = 0; row < count; ++row) {
        wchar_t text[512] = {};
        LVITEMW item;
        item.pszText = text;
        item.cchTextMax = 512;
        SendMessage(control, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        if (value == text)
            return row;
    }
    return -1;
}

// A list view row is chosen as the mouse chooses it: a click on its label, so the list notifies its
// parent as it would.
bool ClickListViewRow(HWND control, int row)
{
    // The row has to be scrolled into view first, because the click point is taken from its
    // rectangle, and a row outside the visible part would yield a point outside the list.
    SendMessage(control, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    // LVM_GETITEMRECT reads the wanted part of the item from the left field and then overwrites
    // the structure with the rectangle, so LVIR_LABEL here is an input and not a coordinate.
    RECT rect{LVIR_LABEL, 0, 0, 0};
    if (!SendMessage(control, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect)))
        return false;
    // Two pixels inside the left edge and halfway down: a label with left 40, top 100 and bottom
    // 118 is clicked at 42,109.
    const LPARAM at = MAKELPARAM(rect.left + 2, (rect.top + rect.bottom) / 2);
    SendMessage(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessage(control, WM_LBUTTONUP, 0, at);
    return true;
}

// The driver's view of one running dialog. It keeps only the handle and looks up the window and
// its controls on every call, because any message it sends may end or destroy the dialog.
class DialogUnderDriver : public mvplatform::UiDialog
{
public:
    DialogUnderDriver(HWND dialog, int templateId, CString className)
        : m_dialog(dialog), m_templateId(templateId), m_className(std::move(className))
    {
    }

    HWND Window() const override { return m_dialog; }
    int TemplateId() const override { return m_templateId; }
    CString ClassName() const override { return m_className; }
    CString Title() const override { return WindowTextOf(m_dialog); }
    bool HasControl(int id) const override
    {
        return IsWindow(m_dialog) && GetDlgItem(m_dialog, id) != nullptr;
    }

    // Sets a control the way its class expects and then raises the notifications a user's action
    // would have raised, so that the dialog procedure reacts. Pointer and "keys " values are
    // recognised before the class is considered, so they work on any enabled, visible control, and
    // an edit box cannot be given text beginning with "click " this way. True means the action was
    // carried out, not that the dialog accepted the value.
    bool SetControlValue(int id, const CString& value) override
    {
        CString where;
        const Pointer pointer = PointerActionOf(value, where);
        // Control 0 is the dialog's own client area, for what a dialog draws and hit-tests itself (a
        // skinned window has no child controls to click).
        if (id == 0 && pointer != Pointer::None)
            return IsWindow(m_dialog) && PointAt(m_dialog, where, pointer);
        const HWND control = IsWindow(m_dialog) ? GetDlgItem(m_dialog, id) : nullptr;
        if (!control || !IsWindowEnabled(control) || !IsWindowVisible(control))
            return false;
        if (pointer != Pointer::None)
            return PointAt(control, where, pointer);
        if (value.Left(5) == L"keys ")
            return TypeInto(control, value.Mid(5));
        const std::wstring key = ClassKey(control);
        const auto style = static_cast<DWORD>(GetWindowLongPtr(control, GWL_STYLE));
        if (key == L"button") {
            const UINT type = style & BS_TYPEMASK;
            // An owner-drawn button takes neither "press" nor a digit here; it can be reached with
            // "click x,y" or through Press().
            if (value == L"press" && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)) {
                SendMessage(control, BM_CLICK, 0, 0);
                return true;
            }
            const bool checkable = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
                                   type == BS_3STATE || type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
            if (!checkable || (value != L"0" && value != L"1" && value != L"2"))
                return false;
            // The digits equal the BST_ values: 0 unchecked, 1 checked, 2 indeterminate. Only the
            // two three-state types accept 2.
            const int wanted = value[0] - L'0';
            if (wanted == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE)
                return false;
            // Checking an automatic radio button goes through a click, because the click also
            // clears the other buttons of its group, which BM_SETCHECK does not do.
            if (type == BS_AUTORADIOBUTTON && wanted == BST_CHECKED) {
                SendMessage(control, BM_CLICK, 0, 0);
                return true;
            }
            // BM_SETCHECK changes the mark silently, so the parent is told separately. The state
            // is set first so that the handler already reads the new one.
            SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(wanted), 0);
            NotifyParent(control, BN_CLICKED);
            return true;
        }
        if (key == L"edit") {
            if (style & ES_READONLY)
                return false;
            SendMessage(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(value.GetString()));
            // A multiline edit control sends no EN_CHANGE for WM_SETTEXT, whereas a single-line
            // one does. Notifying in both cases would run the handler twice for the single-line
            // control.
            if (style & ES_MULTILINE)
                NotifyParent(control, EN_CHANGE);
            return true;
        }
        if (key == L"combobox") {
            const int index = FindEntry(control, value, true);
            if (index >= 0) {
                // CB_SETCURSEL does not notify the parent by itself; without the next line, code
                // that depends on the selection would not run.
                SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
                NotifyParent(control, CBN_SELCHANGE);
                return true;
            }
            // The low two bits hold the combo box type. A drop-down list has no edit field, so a
            // value missing from its entries is refused; the other types take it as typed text.
            if ((style & 0x3u) == CBS_DROPDOWNLIST)
                return false;
            SendMessage(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(value.GetString()));
            NotifyParent(control, CBN_EDITUPDATE);
            NotifyParent(control, CBN_EDITCHANGE);
            return true;
        }
        if (key == L"listbox") {
            const int index = FindEntry(control, value, false);
            if (index < 0)
                return false;
            // LB_SETCURSEL works only on single-selection lists. For the multiple-selection styles
            // LB_SETSEL adds the entry and leaves those already selected as they are.
            if (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))
                SendMessage(control, LB_SETSEL, TRUE, index);
            else
                SendMessage(control, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
            if (style & LBS_NOTIFY)
                NotifyParent(control, LBN_SELCHANGE);
            return true;
        }
        if (key == L"syslistview32") {
            const int row = FindListViewRow(control, value);
            return row >= 0 && ClickListViewRow(control, row);
        }
        if (key == L"static")
            return false;
        SendMessage(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(value.GetString()));
        return true;
    }

    // Reads hidden and disabled controls too, unlike the setter. Check boxes and radio buttons
    // give their state as "0", "1" or "2", a list box gives the text of its current entry or
    // nothing, and the rest give their window text. A missing control also reads as empty, so
    // HasControl() is needed to tell the two apart.
    CString GetControlValue(int id) const override
    {
        const HWND control = IsWindow(m_dialog) ? GetDlgItem(m_dialog, id) : nullptr;
        if (!control)
            return CString();
        const std::wstring key = ClassKey(control);
        if (key == L"button") {
            const UINT type = static_cast<UINT>(GetWindowLongPtr(control, GWL_STYLE)) & BS_TYPEMASK;
            if (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON && type != BS_GROUPBOX &&
                type != BS_OWNERDRAW) {
                CString check;
                check.Format(L"%d", static_cast<int>(SendMessage(control, BM_GETCHECK, 0, 0)));
                return check;
            }
        }
        if (key == L"listbox") {
            const int index = static_cast<int>(SendMessage(control, LB_GETCURSEL, 0, 0));
            if (index < 0)
                return CString();
            const int length =
                static_cast<int>(SendMessage(control, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0));
            std::wstring text(static_cast<size_t>(length) + 1, L'\0');
            SendMessage(control, LB_GETTEXT, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(text.data()));
            text.resize(static_cast<size_t>(length));
            return CString(text);
        }
        return WindowTextOf(control);
    }

    // A visible button gets a real click; anything else that passes the checks is turned into the
    // WM_COMMAND that a click would have sent. A missing or hidden control is accepted for IDOK
    // and IDCANCEL only, and a disabled one is refused even for those. True does not mean that the
    // dialog has ended, so callers ask IsEnded() afterwards.
    bool Press(int id) override
    {
        if (!IsWindow(m_dialog) || IsEnded())
            return false;
        const HWND control = GetDlgItem(m_dialog, id);
        // Enter and Esc reach the OK and Cancel buttons of a dialog that hides them.
        const bool byKey = id == IDOK || id == IDCANCEL;
        if (control) {
            if (!IsWindowEnabled(control) || (!IsWindowVisible(control) && !byKey))
                return false;
            if (IsWindowVisible(control) && ClassKey(control) == L"button") {
                SendMessage(control, BM_CLICK, 0, 0);
                return true;
            }
        }
        if (!control && !byKey)
            return false;
        SendMessage(m_dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                    reinterpret_cast<LPARAM>(control));
        return true;
    }

    bool IsEnded() const override
    {
        // The type needs its full name here because the member function Window() hides it inside
        // the class. A window that no longer exists counts as ended, which also covers a dialog
        // destroyed without EndDialog.
        const mvplatform::user::Window* window = Find(m_dialog);
        return !window || window->dialogEnded;
    }

private:
    HWND m_dialog;
    int m_templateId;
    CString m_className;
};

CString FilterText(LPCWSTR filter)
{
    // "Text\0*.txt\0All\0*.*\0\0" -> "Text|*.txt|All|*.*||"
    CString result;
    if (!filter)
        return result;
    // Each step skips one string and its terminator, and the walk stops at the empty string formed
    // by the closing double null. The buffer must therefore end in two nulls.
    for (const wchar_t* part = filter; *part; part += std::wcslen(part) + 1) {
        result += part;
        result += L"|";
    }
    result += L"|";
    return result;
}

// Shared by the open and save calls. A cancelled choice returns FALSE without setting an error,
// while bad arguments and a buffer that is too small do set one. The caller's structure is written
// only once the checks have passed.
BOOL RunFileDialog(LPOPENFILENAME ofn, bool open)
{
    if (!ofn || !ofn->lpstrFile || ofn->nMaxFile == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    mvplatform::FileDialogRequest request;
    request.open = open;
    request.owner = ofn->hwndOwner;
    request.title = ofn->lpstrTitle ? CString(ofn->lpstrTitle) : CString(open ? L"打开" : L"另存为");
    request.initialFolder = CString(ofn->lpstrInitialDir);
    request.fileName = CString(ofn->lpstrFile);
    request.filter = FilterText(ofn->lpstrFilter);
    request.defaultExtension = CString(ofn->lpstrDefExt);
    request.flags = ofn->Flags;
    CString path;
    if (!mvplatform::GetUiDriver().ChooseFile(request, path) || path.IsEmpty())
        return FALSE;
    // The last separator of either kind, or -1 for a bare name, so slash + 1 is the start of the
    // file name in both cases.
    const int slash = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    // The search for a dot starts after the folder part. With the extension "txt", "C:\a.b\file"
    // has its slash at 6 and no dot from 7 on, so it becomes "C:\a.b\file.txt"; the dot in the
    // folder name does not count.
    if (ofn->lpstrDefExt && *ofn->lpstrDefExt && path.Find(L'.', slash + 1) < 0) {
        path += L".";
        path += ofn->lpstrDefExt;
    }
    // This has to follow the added extension, since the file that must exist is the one whose name
    // is returned.
    if ((ofn->Flags & OFN_FILEMUSTEXIST) && GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES)
        return FALSE;
    // nMaxFile counts characters including the terminator, so a path of 15 characters needs at
    // least 16.
    if (static_cast<DWORD>(path.GetLength()) + 1 > ofn->nMaxFile) {
        SetLastError(122L); // ERROR_INSUFFICIENT_BUFFER
        return FALSE;
    }
    std::copy_n(path.GetString(), path.GetLength() + 1, ofn->lpstrFile);
    ofn->nFileOffset = static_cast<WORD>(slash + 1);
    const int dot = path.ReverseFind(L'.');
    // For "C:\a.b\file.txt" the offsets are 7 for the name and 12 for the extension. Without a dot
    // in the name, the extension offset points at the terminator.
    ofn->nFileExtension = static_cast<WORD>(dot > slash ? dot + 1 : path.GetLength());
    if (ofn->lpstrFileTitle && ofn->nMaxFileTitle > 0) {
        const CString title = path.Mid(slash + 1);
        // Unlike the full path, a title that is too long is cut to fit rather than refused.
        const int count = std::min<int>(title.GetLength(), static_cast<int>(ofn->nMaxFileTitle) - 1);
        std::copy_n(title.GetString(), count, ofn->lpstrFileTitle);
        ofn->lpstrFileTitle[count] = L'\0';
    }
    return TRUE;
}

} // namespace

// ---- templates and dialogs ----------------------------------------------------------------------------

namespace mvplatform {

void RegisterDialogTemplate(int id, DialogTemplate dialog)
{
    // Registering an id again replaces its template in place.
    Templates()[id] = std::move(dialog);
}

// The pointer refers to the map's own element. It stays valid while other ids are added, but its
// contents change if the same id is registered again.
const DialogTemplate* FindDialogTemplate(int id)
{
    auto found = Templates().find(id);
    return found == Templates().end() ? nullptr : &found->second;
}

} // namespace mvplatform

// Builds the frame, then the controls, and sends WM_INITDIALOG once they all exist, so the handler
// can reach any of them. Returns nullptr for an unknown template, for a window that could not be
// created, or when the handler destroyed the dialog.
HWND CreateDialogParam(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC proc, LPARAM param)
{
    const mvplatform::DialogTemplate* dialog = TemplateOf(templateName);
    if (!dialog) {
        SetLastError(1812L); // ERROR_RESOURCE_DATA_NOT_FOUND
        return nullptr;
    }
    const DWORD style = dialog->style;
    int x = dialog->rect.left;
    int y = dialog->rect.top;
    // A top-level dialog's template position is relative to the parent's client area and has to be
    // converted to screen coordinates: template 10,20 over a client origin of 300,200 gives
    // 310,220. A child dialog already uses the parent's coordinates.
    if (!(style & WS_CHILD) && parent) {
        POINT origin{0, 0};
        ClientToScreen(parent, &origin);
        x += origin.x;
        y += origin.y;
    }
    const HWND hWnd =
        CreateWindowEx(dialog->exStyle, L"#32770", dialog->title, style & ~WS_VISIBLE, x, y,
                       dialog->rect.right - dialog->rect.left, dialog->rect.bottom - dialog->rect.top, parent,
                       nullptr, instance, nullptr);
    if (!hWnd)
        return nullptr;
    if (Window* window = Find(hWnd)) {
        window->isDialog = true;
        window->dialogTemplate = static_cast<int>(reinterpret_cast<ULONG_PTR>(templateName));
    }
    // The procedure is set before the controls are created, so messages that reach DefDlgProc
    // during their creation are already passed to it, ahead of WM_INITDIALOG.
    SetWindowLongPtr(hWnd, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    for (const mvplatform::DialogControlTemplate& control : dialog->controls) {
        const HWND child = CreateWindowEx(
            control.exStyle, control.className, control.text, control.style | WS_CHILD, control.rect.left,
            control.rect.top, control.rect.right - control.rect.left, control.rect.bottom - control.rect.top,
            hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance, nullptr);
        if (!child) {
            // One failed control gives up the whole dialog; destroying the frame also destroys the
            // controls made so far.
            DestroyWindow(hWnd);
            return nullptr;
        }
    }
    const HWND focus = FirstTabStop(hWnd);
    // A nonzero answer asks for the default focus; zero means the handler has placed the focus
    // itself. The handle is tested again because the handler may have destroyed that control.
    if (SendMessage(hWnd, WM_INITDIALOG, reinterpret_cast<WPARAM>(focus), param) && focus && IsWindow(focus))
        SetFocus(focus);
    if (!IsWindow(hWnd))
        return nullptr;
    if (style & WS_VISIBLE)
        ShowWindow(hWnd, SW_SHOWNORMAL);
    return hWnd;
}

HWND CreateDialog(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC proc)
{
    return CreateDialogParam(instance, templateName, parent, proc, 0);
}

// Returns -1 if the dialog cannot be created, otherwise the value given to EndDialog, or IDCANCEL
// if the run had to close it. The window is destroyed here, because EndDialog only hides it.
INT_PTR DialogBoxParam(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC proc, LPARAM param)
{
    const mvplatform::DialogTemplate* dialog = TemplateOf(templateName);
    if (!dialog)
        return -1;
    // The parent may be a control deep inside a window; it is the top-level window around it that
    // must be blocked. Its earlier state is kept so that a nested dialog does not enable an owner
    // that was already disabled.
    const HWND owner = parent ? GetAncestor(parent, GA_ROOT) : nullptr;
    const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    const HWND hWnd = CreateDialogParam(instance, templateName, parent, proc, param);
    if (!hWnd)
        return -1;
    // Done only after creation has succeeded, so the failure return above has nothing to restore.
    if (ownerWasEnabled)
        EnableWindow(owner, FALSE);
    ShowWindow(hWnd, SW_SHOWNORMAL);
    const INT_PTR result = mvplatform::RunModalDialog(
        hWnd, static_cast<int>(reinterpret_cast<ULONG_PTR>(templateName)), CString());
    // The owner is enabled before the dialog is destroyed, so that it is able to take the
    // activation back.
    if (ownerWasEnabled && IsWindow(owner))
        EnableWindow(owner, TRUE);
    if (IsWindow(hWnd))
        DestroyWindow(hWnd);
    return result;
}

INT_PTR DialogBox(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC proc)
{
    return DialogBoxParam(instance, templateName, parent, proc, 0);
}

// May be called from within the dialog procedure, even during WM_INITDIALOG: it marks the window
// as ended and leaves it alive, so the handler can go on using its controls. A later call
// overwrites the result.
BOOL EndDialog(HWND dialog, INT_PTR result)
{
    Window* window = Find(dialog);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    window->dialogEnded = true;
    window->dialogResult = result;
    if (window->style & WS_VISIBLE)
        ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

// Offers the message to the dialog procedure first and falls back to the default handling when
// that returns zero. For most messages the procedure's return value says only whether it was
// handled; the actual result travels through DWLP_MSGRESULT.
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (DLGPROC proc = DialogProcOf(dialog)) {
        // Cleared beforehand so that a procedure that handles the message without setting a result
        // yields 0 and not the result of an earlier message.
        SetWindowLongPtr(dialog, DWLP_MSGRESULT, 0);
        const INT_PTR handled = proc(dialog, message, wParam, lParam);
        // These messages return their value directly: the focus answer for WM_INITDIALOG and a
        // brush for the colour messages. Going through DWLP_MSGRESULT would lose it.
        if (message == WM_INITDIALOG || (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC))
            return handled;
        if (handled)
            return IsWindow(dialog) ? GetWindowLongPtr(dialog, DWLP_MSGRESULT) : 0;
        if (!IsWindow(dialog))
            return 0;
    }
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_CLOSE:
        // Closing is turned into the Cancel command, so the dialog's own cancel code runs. Nothing
        // is closed here: if the procedure ignores IDCANCEL, the dialog stays open.
        PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                    reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        return 0;
    case WM_COMMAND:
        return 0;
    case WM_ERASEBKGND:
        return DefWindowProc(dialog, message, wParam, lParam);
    default:
        return DefWindowProc(dialog, message, wParam, lParam);
    }
}

BOOL SetDlgItemText(HWND dialog, int id, LPCWSTR text)
{
    const HWND control = GetDlgItem(dialog, id);
    return control ? SetWindowText(control, text) : FALSE;
}

UINT GetDlgItemText(HWND dialog, int id, LPWSTR text, int maxCount)
{
    const HWND control = GetDlgItem(dialog, id);
    if (!control) {
        // The caller's buffer is made an empty string even when the control is missing, so it can
        // be read without testing the result.
        if (text && maxCount > 0)
            text[0] = L'\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowText(control, text, maxCount));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned)
{
    CString text;
    // The same bits print differently: 0xFFFFFFFF becomes "-1" when signed and "4294967295" when
    // unsigned.
    if (isSigned)
        text.Format(L"%d", static_cast<int>(value));
    else
        text.Format(L"%u", value);
    return SetDlgItemText(dialog, id, text);
}

// Returns 0 both for a zero and for text that is not a number; only the translated flag tells them
// apart, and it is set to TRUE at the very end.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned)
{
    if (translated)
        *translated = FALSE;
    const HWND control = GetDlgItem(dialog, id);
    if (!control)
        return 0;
    CString text = WindowTextOf(control);
    text.Trim();
    if (text.IsEmpty())
        return 0;
    wchar_t* end = nullptr;
    // wcstoll sets errno on overflow but does not clear it on success, so a value left from an
    // earlier call would look like an overflow.
    errno = 0;
    const long long value = std::wcstoll(text.GetString(), &end, 10);
    // The number must fill the whole trimmed text and fit 32 bits in the chosen sense. "12a" fails
    // either way, "-5" fails when unsigned, and "3000000000" passes only when unsigned.
    if (!end || *end != L'\0' || errno == ERANGE || (!isSigned && value < 0) ||
        (isSigned && (value < INT32_MIN || value > INT32_MAX)) || (!isSigned && value > UINT32_MAX))
        return 0;
    if (translated)
        *translated = TRUE;
    return static_cast<UINT>(value);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    const HWND control = GetDlgItem(dialog, id);
    if (!control)
        return FALSE;
    SendMessage(control, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    const HWND control = GetDlgItem(dialog, id);
    return control ? static_cast<UINT>(SendMessage(control, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId)
{
    // Ids in the range without a control are skipped. A checkId outside the range leaves the whole
    // group unchecked.
    for (int id = firstId; id <= lastId; ++id)
        if (const HWND control = GetDlgItem(dialog, id))
            SendMessage(control, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND control = GetDlgItem(dialog, id);
    return control ? SendMessage(control, message, wParam, lParam) : 0;
}

// ---- the modal run ------------------------------------------------------------------------------------

namespace mvplatform {

// Closes the dialog in three steps, each used only if the one before left it open: the driver's
// run, a press of Cancel, and a forced EndDialog. A dialog already ended in WM_INITDIALOG never
// reaches the driver. The window is left for the caller to destroy.
INT_PTR RunModalDialog(HWND dialog, int templateId, const CString& className)
{
    if (!IsWindow(dialog))
        return -1;
    DialogUnderDriver under(dialog, templateId, className);
    // Messages posted during creation are served first, so the driver meets the dialog in its
    // settled state. The later calls likewise let posted commands take effect before IsEnded() is
    // asked again.
    PumpMessages();
    if (!under.IsEnded())
        GetUiDriver().RunDialog(under);
    PumpMessages();
    if (!under.IsEnded())
        under.Press(IDCANCEL);
    PumpMessages();
    if (!under.IsEnded())
        EndDialog(dialog, IDCANCEL);
    user::Window* window = Find(dialog);
    // A window destroyed during the run has no stored result left, so it is reported as cancelled.
    return window ? window->dialogResult : IDCANCEL;
}

} // namespace mvplatform

// ---- message boxes and common dialogs -----------------------------------------------------------------

int MessageBox(HWND hWnd, LPCWSTR text, LPCWSTR caption, UINT type)
{
    mvplatform::MessageBoxRequest request;
    request.owner = hWnd;
    request.text = CString(text);
    request.caption = CString(caption);
    request.type = type;
    // Written before the driver is asked, so the text is in the transcript ahead of anything the
    // driver does in answer.
    mvplatform::WriteTranscript(L"[msgbox] " + request.text);
    return mvplatform::GetUiDriver().MessageBox(request);
}

BOOL GetOpenFileName(LPOPENFILENAME ofn)
{
    return RunFileDialog(ofn, true);
}
BOOL GetSaveFileName(LPOPENFILENAME ofn)
{
    return RunFileDialog(ofn, false);
}

// The returned list is not a real shell item list but a heap copy of the path's text behind that
// pointer type. It may be passed only to SHGetPathFromIDList and ILFree below, and the caller must
// release it with ILFree.
LPITEMIDLIST SHBrowseForFolder(BROWSEINFO* info)
{
    if (!info)
        return nullptr;
    mvplatform::FileDialogRequest request;
    request.folder = true;
    request.owner = info->hwndOwner;
    request.title = CString(info->lpszTitle);
    request.flags = info->ulFlags;
    CString path;
    if (!mvplatform::GetUiDriver().ChooseFile(request, path) || path.IsEmpty())
        return nullptr;
    if (info->pszDisplayName) {
        CString name = path;
        // Trailing separators are removed so that the last folder's name is found: "D:\work\maps\"
        // gives "maps", and "C:\" gives "C:". The returned path itself keeps them.
        name.TrimRight(L"\\/");
        const int slash = std::max(name.ReverseFind(L'\\'), name.ReverseFind(L'/'));
        name = name.Mid(slash + 1);
        // The caller's display buffer is taken to hold MAX_PATH characters, so the name is cut to
        // leave room for the terminator.
        const int count = std::min(name.GetLength(), MAX_PATH - 1);
        std::copy_n(name.GetString(), count, info->pszDisplayName);
        info->pszDisplayName[count] = L'\0';
    }
    const size_t bytes = (static_cast<size_t>(path.GetLength()) + 1) * sizeof(wchar_t);
    auto* copy = static_cast<wchar_t*>(std::malloc(bytes));
    if (!copy)
        return nullptr;
    std::memcpy(copy, path.GetString(), bytes);
    return reinterpret_cast<LPITEMIDLIST>(copy);
}

BOOL SHGetPathFromIDList(LPCITEMIDLIST list, LPWSTR path)
{
    if (!list || !path)
        return FALSE;
    const auto* text = reinterpret_cast<const wchar_t*>(list);
    const size_t length = std::wcslen(text);
    // The output buffer has no length parameter and must hold MAX_PATH characters. A path that
    // would not fit with its terminator is refused rather than cut.
    if (length >= MAX_PATH)
        return FALSE;
    std::copy_n(text, length + 1, path);
    return TRUE;
}

// Matches the malloc in SHBrowseForFolder; a null list is accepted and does nothing.
void ILFree(LPITEMIDLIST list)
{
    std::free(list);
}
