// The built-in window classes: buttons, edit boxes, statics, combo boxes and list boxes with their
// messages and notifications, the dialog class, the desktop and the common-control classes the code
// creates by name.

#include "win32/UserInternal.h"
#include "win32/WinGdi.h"

#include <algorithm>
#include <cwctype>

using namespace mvplatform::user;

namespace {

// Control state hangs off the window handle, so these procedures keep nothing in globals. The
// procedures ask for ButtonState, EditState, StaticState or ListState according to their class,
// and the drop-down list asks for its combo box's ListState rather than one of its own.
template <typename T> T& StateOf(HWND hWnd)
{
    return ControlStateOf<T>(hWnd);
}

DWORD StyleOf(HWND hWnd)
{
    return static_cast<DWORD>(GetWindowLongPtr(hWnd, GWL_STYLE));
}

// Returns a copy, so the text stays valid if the window's title changes while the caller works. An
// unknown handle gives an empty string, the same as a window without text.
std::wstring TitleOf(HWND hWnd)
{
    Window* window = Find(hWnd);
    return window ? window->title : std::wstring();
}

// Both sides are lowercased before comparing, so "Apple" starts with "ap". An empty prefix matches
// whatever the text is, which lets a list search for empty text find the first item it looks at.
bool StartsWithNoCase(const std::wstring& text, const std::wstring& prefix)
{
    return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == Lower(prefix);
}

// The messages that use this carry no buffer size, so the caller must provide room for the text
// plus one terminating character. The result is the length without the terminator, 3 for "abc", or
// -1 for a null buffer, the same value the lists use for an error.
LRESULT CopyText(const std::wstring& text, LPARAM buffer)
{
    auto* out = reinterpret_cast<LPWSTR>(buffer);
    if (!out)
        return -1;
    std::copy(text.begin(), text.end(), out);
    out[text.size()] = L'\0';
    return static_cast<LRESULT>(text.size());
}

// ---- painting -----------------------------------------------------------------------------------------

HBRUSH SystemBrush(int colour)
{
    // Win32 lets a system colour index plus one stand in for a brush handle. The added one keeps
    // colour index 0 distinct from a null brush, and such a pseudo-handle must not be deleted.
    return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(colour + 1));
}

// The brush and colours the parent picks through WM_CTLCOLOR*, or the system's own.
HBRUSH ControlBrush(HWND hWnd, HDC hdc, UINT message)
{
    const bool window = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    // The defaults go into the device context before the parent is asked, so a parent that handles
    // the message can override the text and background colours, and one that ignores it leaves
    // usable ones. Asking first would overwrite the parent's choice.
    SetTextColor(hdc, GetSysColor(IsWindowEnabled(hWnd) ? (window ? COLOR_WINDOWTEXT : COLOR_BTNTEXT)
                                                        : COLOR_GRAYTEXT));
    SetBkColor(hdc, GetSysColor(window ? COLOR_WINDOW : COLOR_BTNFACE));
    SetBkMode(hdc, TRANSPARENT);
    const HWND parent = GetParent(hWnd);
    LRESULT chosen = 0;
    if (parent)
        chosen = SendMessage(parent, message, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(hWnd));
    // Zero means the parent chose no brush. A brush it does return still belongs to the parent, so
    // the painters fill with it and do not delete it.
    if (chosen)
        return reinterpret_cast<HBRUSH>(chosen);
    return SystemBrush(window ? COLOR_WINDOW : COLOR_BTNFACE);
}

void FillColour(HDC hdc, const RECT& rect, int colour)
{
    FillRect(hdc, &rect, SystemBrush(colour));
}

// A one-pixel frame, its top and left in one colour, its bottom and right in another.
void Frame(HDC hdc, RECT r, int topLeft, int bottomRight)
{
    // Edges are filled as one-pixel rectangles because FillRect leaves out the right and bottom
    // coordinates. The bottom and right strips come last, so the top-right and bottom-left corner
    // pixels take the second colour.
    FillColour(hdc, RECT{r.left, r.top, r.right, r.top + 1}, topLeft);
    FillColour(hdc, RECT{r.left, r.top, r.left + 1, r.bottom}, topLeft);
    FillColour(hdc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    FillColour(hdc, RECT{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

RECT Inset(RECT r, int by)
{
    return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by};
}

// Draws the window's own title in its own font and puts the previous font back. The text colour
// and background mode must already be set in the device context, which the callers do through
// ControlBrush.
void DrawLabel(HWND hWnd, HDC hdc, RECT rect, UINT format)
{
    const std::wstring text = TitleOf(hWnd);
    if (text.empty())
        return;
    const HGDIOBJ old = SelectObject(hdc, FontOf(hWnd));
    DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &rect, format);
    SelectObject(hdc, old);
}

// The rectangle is drawn with the null brush so that the label under it stays visible. The pen has
// to be selected out again before DeleteObject, since GDI does not delete an object that is still
// selected.
void DrawFocus(HDC hdc, RECT rect)
{
    const HPEN pen = CreatePen(PS_DOT, 1, GetSysColor(COLOR_BTNTEXT));
    const HGDIOBJ oldPen = SelectObject(hdc, pen);
    const HGDIOBJ oldBrush = SelectObject(hdc, GetStockObject(NULL_BRUSH));
    Rectangle(hdc, rect.left, rect.top, rect.right, rect.bottom);
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldPen);
    DeleteObject(pen);
}

// Runs the paint cycle of a control: the painter draws the whole client area.
template <typename Painter> LRESULT PaintControl(HWND hWnd, Painter painter)
{
    PAINTSTRUCT ps;
    const HDC hdc = BeginPaint(hWnd, &ps);
    // Painting is skipped when no device context comes back, but EndPaint still runs to close the
    // cycle. The painter gets the whole client rectangle rather than the invalid part, so a
    // painter can place things relative to the control's edges.
    if (hdc) {
        RECT client;
        GetClientRect(hWnd, &client);
        painter(hdc, client);
    }
    EndPaint(hWnd, &ps);
    return 0;
}

// The painting part of every control's procedure: the painter draws the whole client area, the
// background is never erased apart, and a change of enabled or focus state repaints. True when the
// message was one of these, with its result.
bool PaintMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                  void (*paint)(HWND, HDC, const RECT&), LRESULT& result)
{
    switch (message) {
    case WM_PAINT:
        result = PaintControl(hWnd, [hWnd, paint](HDC hdc, const RECT& client) { paint(hWnd, hdc, client); });
        return true;
    case WM_ERASEBKGND:
        // A nonzero result tells the system that the background is dealt with. The painters fill
        // their own background, and erasing it first would only add flicker.
        result = 1;
        return true;
    case WM_ENABLE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The controls' look depends on these states, such as grey text, the focus rectangle or
        // the highlighted selection. The message still goes on to DefWindowProc, whose result is
        // handed back. EditProc relies on the true return to add its focus notifications.
        InvalidateRect(hWnd, nullptr, TRUE);
        result = DefWindowProc(hWnd, message, wParam, lParam);
        return true;
    default:
        return false;
    }
}

// Hands the drawing to the parent through WM_DRAWITEM, sent synchronously, so the item on the
// stack and the device context stay valid while the parent draws. The caller's state bits are
// combined with the disabled and focus bits worked out here. False means there was no parent to
// ask and nothing was drawn.
bool OwnerDraw(HWND hWnd, HDC hdc, const RECT& client, UINT type, UINT state)
{
    const HWND parent = GetParent(hWnd);
    if (!parent)
        return false;
    DRAWITEMSTRUCT item;
    item.CtlType = type;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(hWnd));
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState =
        state | (IsWindowEnabled(hWnd) ? 0 : ODS_DISABLED) | (GetFocus() == hWnd ? ODS_FOCUS : 0);
    item.hwndItem = hWnd;
    item.hDC = hdc;
    item.rcItem = client;
    SendMessage(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    return true;
}

void DrawBitmapCentred(HDC hdc, HANDLE image, const RECT& area)
{
    BITMAP info;
    // GetObject fails for a handle that is not a bitmap, so both a missing and an unsuitable image
    // leave the area as it was.
    if (!image || !GetObject(image, sizeof(info), &info))
        return;
    const HDC memory = CreateCompatibleDC(hdc);
    const HGDIOBJ old = SelectObject(memory, image);
    // The image is centred at its own size and not scaled: a 40-pixel bitmap in an area from 0 to
    // 100 starts at (100 - 40) / 2 = 30. A bitmap larger than the area gets a start outside it and
    // sticks out equally on both sides.
    BitBlt(hdc, (area.left + area.right - info.bmWidth) / 2, (area.top + area.bottom - info.bmHeight) / 2,
           info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
    // The bitmap must leave the memory context before that context goes, because a bitmap can be
    // selected into only one device context at a time and the control keeps using it.
    SelectObject(memory, old);
    DeleteDC(memory);
}

// ---- button -------------------------------------------------------------------------------------------

struct ButtonState : ControlState
{
    int check = BST_UNCHECKED;
    // Only the look: the mouse and BM_SETSTATE both set it, and BM_GETSTATE reports it as
    // BST_PUSHED.
    bool pushed = false;
    // Set by a mouse press and cleared by the release. The release counts as a click only when
    // this was set, so a stray button-up does nothing.
    bool down = false;
    // Borrowed from whoever sent BM_SETIMAGE. The button draws it and hands it back when it is
    // replaced, but does not delete it.
    HANDLE image = nullptr;
};

// The kind of button is a number held in the masked style bits, not a set of flags, so it has to
// be compared for equality after masking.
UINT ButtonType(HWND hWnd)
{
    return StyleOf(hWnd) & BS_TYPEMASK;
}

bool IsCheckType(UINT type)
{
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_3STATE ||
           type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
}

// Checks the given automatic radio button and unchecks the others of its group, using the order of
// the parent's children. With buttons A (WS_GROUP), B, C and D (WS_GROUP), a click on B walks back
// to A, then sets A off, B on and C off, and stops at D.
void CheckRadioGroup(HWND button)
{
    // The group runs from the button with WS_GROUP before it to the next one with WS_GROUP.
    HWND parent = GetParent(button);
    Window* p = Find(parent);
    if (!p)
        return;
    const std::vector<HWND>& siblings = p->children;
    auto at = std::find(siblings.begin(), siblings.end(), button);
    if (at == siblings.end())
        return;
    auto first = at;
    // Stops at the button itself when it carries WS_GROUP, or at the parent's first child when
    // nothing before it does.
    while (first != siblings.begin() && !(StyleOf(*first) & WS_GROUP))
        --first;
    for (auto it = first; it != siblings.end(); ++it) {
        // The first entry is exempt because it normally carries WS_GROUP itself. Without that
        // exemption the walk would end before it reached a button.
        if (it != first && (StyleOf(*it) & WS_GROUP))
            break;
        Window* w = Find(*it);
        // A group can hold statics, edit boxes and other kinds of button among its radio buttons,
        // and the same style bits mean something else for another window class. Hence the class
        // name is compared before the button type is read.
        if (w && Lower(w->className) == L"button" && ButtonType(*it) == BS_AUTORADIOBUTTON)
            SendMessage(*it, BM_SETCHECK, *it == button ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

// The common end of a click, whether it came from the mouse, the space key or BM_CLICK. The
// automatic kinds change their check state first and the parent is told last, so a BN_CLICKED
// handler that reads the check sees the new value. The kinds that are not automatic keep their
// check, and the parent has to set it.
void ClickButton(HWND hWnd)
{
    const UINT type = ButtonType(hWnd);
    ButtonState& state = StateOf<ButtonState>(hWnd);
    // The three-state kind steps through unchecked 0, checked 1 and indeterminate 2, then back to
    // 0 because (2 + 1) % 3 is 0.
    if (type == BS_AUTOCHECKBOX)
        state.check = state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    else if (type == BS_AUTO3STATE)
        state.check = (state.check + 1) % 3;
    else if (type == BS_AUTORADIOBUTTON)
        CheckRadioGroup(hWnd);
    InvalidateRect(hWnd, nullptr, TRUE);
    NotifyParent(hWnd, BN_CLICKED);
}

// Draws the empty box or circle first and then the mark inside it. The offsets of the marks suit
// the 13-pixel box that PaintButton passes. Each pen and brush made here is selected out before it
// is deleted.
void DrawCheckMark(HDC hdc, const RECT& box, int check, bool radio, bool enabled)
{
    const int colour = enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT;
    const HPEN frame = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    const HBRUSH inside = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    const HGDIOBJ oldPen = SelectObject(hdc, frame);
    const HGDIOBJ oldBrush = SelectObject(hdc, inside);
    if (radio)
        Ellipse(hdc, box.left, box.top, box.right, box.bottom);
    else
        Rectangle(hdc, box.left, box.top, box.right, box.bottom);
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldPen);
    DeleteObject(inside);
    DeleteObject(frame);
    if (!check)
        return;
    if (radio) {
        const HBRUSH dot = CreateSolidBrush(GetSysColor(colour));
        const HGDIOBJ old = SelectObject(hdc, dot);
        // The null pen leaves the dot without an outline, so only the brush shows. For a 13-pixel
        // box at 0 the dot is bounded by 4 and 10, about six pixels across in the middle of the
        // circle.
        const HGDIOBJ noPen = SelectObject(hdc, GetStockObject(NULL_PEN));
        Ellipse(hdc, box.left + 4, box.top + 4, box.right - 3, box.bottom - 3);
        SelectObject(hdc, noPen);
        SelectObject(hdc, old);
        DeleteObject(dot);
    } else if (check == BST_INDETERMINATE) {
        FillColour(hdc, Inset(box, 3), COLOR_BTNSHADOW);
    } else {
        const HPEN tick = CreatePen(PS_SOLID, 2, GetSysColor(colour));
        const HGDIOBJ old = SelectObject(hdc, tick);
        // For a 13-pixel box at the origin the tick runs from (3, 6) down to (5, 9) and up to (10,
        // 3).
        const POINT points[] = {
            {box.left + 3, box.top + 6}, {box.left + 5, box.top + 9}, {box.right - 3, box.top + 3}};
        Polyline(hdc, points, 3);
        SelectObject(hdc, old);
        DeleteObject(tick);
    }
}

// Draws the whole button from its style, title and state. Owner-drawn buttons, group boxes and the
// check kinds each finish in their own branch, and what remains is drawn as a push button.
void PaintButton(HWND hWnd, HDC hdc, const RECT& client)
{
    const UINT type = ButtonType(hWnd);
    const DWORD style = StyleOf(hWnd);
    const ButtonState& state = StateOf<ButtonState>(hWnd);
    const bool focused = GetFocus() == hWnd;
    if (type == BS_OWNERDRAW) {
        // The owner draws with the button's font selected, as the system's buttons hand it over.
        const HGDIOBJ old = SelectObject(hdc, FontOf(hWnd));
        OwnerDraw(hWnd, hdc, client, ODT_BUTTON, state.pushed ? ODS_SELECTED : 0);
        SelectObject(hdc, old);
        return;
    }
    if (type == BS_GROUPBOX) {
        // Only the frame and the caption: what the box holds shows through.
        const HBRUSH brush = ControlBrush(hWnd, hdc, WM_CTLCOLORSTATIC);
        const HGDIOBJ old = SelectObject(hdc, FontOf(hWnd));
        const std::wstring text = TitleOf(hWnd);
        SIZE extent{0, 0};
        GetTextExtentPoint32(hdc, text.c_str(), static_cast<int>(text.size()), &extent);
        SelectObject(hdc, old);
        // The frame's top edge runs through the middle of the caption: with text 16 pixels high it
        // lies 8 pixels below the top of the window.
        const int middle = extent.cy / 2;
        // The right and bottom stop one pixel short, so that the second frame, shifted by one
        // pixel in the opposite colours, still fits in the client area. The two together look like
        // an etched line.
        RECT frame{client.left, client.top + middle, client.right - 1, client.bottom - 1};
        Frame(hdc, frame, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
        Frame(hdc, RECT{frame.left + 1, frame.top + 1, frame.right + 1, frame.bottom + 1}, COLOR_BTNHIGHLIGHT,
              COLOR_BTNSHADOW);
        if (!text.empty()) {
            // The caption's background covers the frame line behind the text. For text 40 pixels
            // wide the gap runs from 8 to 52, and the text starts at 10, which leaves two pixels
            // free on each side.
            RECT caption{client.left + 8, client.top, client.left + 8 + extent.cx + 4,
                         client.top + extent.cy};
            FillRect(hdc, &caption, brush);
            caption.left += 2;
            DrawLabel(hWnd, hdc, caption, DT_SINGLELINE | DT_LEFT | DT_TOP);
        }
        return;
    }
    if (IsCheckType(type)) {
        const HBRUSH brush = ControlBrush(hWnd, hdc, WM_CTLCOLORSTATIC);
        FillRect(hdc, &client, brush);
        const bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
        const bool leftText = (style & BS_LEFTTEXT) != 0;
        // The check box or circle is 13 pixels square with 4 pixels between it and the label. In a
        // client area 100 pixels wide the label runs from 17 to 100, or from 0 to 83 when
        // BS_LEFTTEXT puts the box on the right.
        const int size = 13;
        const int top = (client.top + client.bottom - size) / 2;
        const int left = leftText ? client.right - size : client.left;
        DrawCheckMark(hdc, RECT{left, top, left + size, top + size}, state.check, radio,
                      IsWindowEnabled(hWnd));
        RECT label = client;
        if (leftText)
            label.right -= size + 4;
        else
            label.left += size + 4;
        DrawLabel(hWnd, hdc, label, DT_SINGLELINE | DT_VCENTER | (leftText ? DT_RIGHT : DT_LEFT));
        // A button without a label gets no focus rectangle, as there is no text to put it around.
        if (focused && !TitleOf(hWnd).empty())
            DrawFocus(hdc, RECT{label.left - 1, client.top, label.right, client.bottom});
        return;
    }
    const HBRUSH brush = ControlBrush(hWnd, hdc, WM_CTLCOLORBTN);
    FillRect(hdc, &client, brush);
    const bool sunken = state.pushed || state.check == BST_CHECKED;
    RECT edge = client;
    // The default button gets an extra dark frame. The raised or sunken edge then moves in by one
    // pixel so that it is not drawn over that frame.
    if (type == BS_DEFPUSHBUTTON) {
        Frame(hdc, edge, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
        edge = Inset(edge, 1);
    }
    if (sunken || (style & BS_FLAT)) {
        Frame(hdc, edge, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
    } else {
        Frame(hdc, edge, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
        Frame(hdc, Inset(edge, 1), COLOR_BTNFACE, COLOR_BTNSHADOW);
    }
    // A pressed button shifts its label by one pixel right and down, which makes the face appear
    // to sink.
    RECT label = Inset(client, 3);
    if (sunken)
        label = RECT{label.left + 1, label.top + 1, label.right + 1, label.bottom + 1};
    if ((style & BS_BITMAP) && state.image)
        DrawBitmapCentred(hdc, state.image, label);
    else
        DrawLabel(hWnd, hdc, label, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    if (focused)
        DrawFocus(hdc, Inset(client, 3));
}

// Painting, enabling and focus changes are dealt with by PaintMessage before the switch. The
// messages below keep ButtonState up to date, and the ones that count as a user's click end in
// ClickButton.
LRESULT CALLBACK ButtonProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (LRESULT painted = 0; PaintMessage(hWnd, message, wParam, lParam, &PaintButton, painted))
        return painted;
    switch (message) {
    case BM_GETCHECK:
        // A button that cannot be checked reports unchecked whatever its stored state says, which
        // matters because BM_SETSTYLE can change the kind of an existing button.
        return IsCheckType(ButtonType(hWnd)) ? StateOf<ButtonState>(hWnd).check : BST_UNCHECKED;
    case BM_SETCHECK: {
        const UINT type = ButtonType(hWnd);
        if (!IsCheckType(type))
            return 0;
        int check = static_cast<int>(wParam);
        // A two-state button has no indeterminate look, so a request for it becomes a plain check.
        // No notification goes out for BM_SETCHECK, which is why CheckRadioGroup can use it freely
        // without the parent hearing of each button.
        if (check == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE)
            check = BST_CHECKED;
        StateOf<ButtonState>(hWnd).check = std::clamp(check, 0, 2);
        InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    }
    case BM_GETSTATE: {
        const ButtonState& state = StateOf<ButtonState>(hWnd);
        return state.check | (state.pushed ? BST_PUSHED : 0);
    }
    case BM_SETSTATE:
        StateOf<ButtonState>(hWnd).pushed = wParam != 0;
        InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case BM_SETSTYLE:
        // The low 16 bits hold the button's own styles and are replaced as a whole, while the high
        // 16 bits, such as WS_VISIBLE and WS_CHILD, stay. The caller must therefore pass the
        // complete set of button styles, not only the ones to add.
        SetWindowLongPtr(hWnd, GWL_STYLE,
                         static_cast<LONG_PTR>((StyleOf(hWnd) & ~0xFFFFu) | (wParam & 0xFFFFu)));
        if (lParam)
            InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case BM_CLICK:
        // A disabled button ignores a programmed click, so the parent gets no BN_CLICKED from it.
        if (IsWindowEnabled(hWnd))
            ClickButton(hWnd);
        return 0;
    case BM_SETIMAGE: {
        ButtonState& state = StateOf<ButtonState>(hWnd);
        const HANDLE old = state.image;
        state.image = reinterpret_cast<HANDLE>(lParam);
        InvalidateRect(hWnd, nullptr, TRUE);
        // Returns the previous image so that the caller can free it or put it back.
        return reinterpret_cast<LRESULT>(old);
    }
    case BM_GETIMAGE:
        return reinterpret_cast<LRESULT>(StateOf<ButtonState>(hWnd).image);
    case WM_LBUTTONDOWN:
        StateOf<ButtonState>(hWnd).down = true;
        StateOf<ButtonState>(hWnd).pushed = true;
        // With the mouse captured, the release reaches this button even when the pointer has left
        // it. Otherwise the button would stay pressed after the user dragged away.
        SetCapture(hWnd);
        return 0;
    case WM_LBUTTONUP: {
        ButtonState& state = StateOf<ButtonState>(hWnd);
        // The press is noted and both flags are cleared before the click is reported. A parent
        // that reacts by opening a dialog or asking for the button's state then finds the button
        // already released.
        const bool wasDown = state.down;
        state.down = false;
        state.pushed = false;
        if (GetCapture() == hWnd)
            ReleaseCapture();
        RECT client;
        GetClientRect(hWnd, &client);
        const int x = GET_X_LPARAM(lParam);
        const int y = GET_Y_LPARAM(lParam);
        // Letting go outside the button cancels the click. In a client area of 80 by 24, a release
        // at (79, 23) counts and one at (80, 10) does not. The coordinates are read as signed
        // values because a captured pointer can be left of or above the window.
        if (wasDown && x >= 0 && y >= 0 && x < client.right && y < client.bottom)
            ClickButton(hWnd);
        return 0;
    }
    case WM_KEYUP:
        if (wParam == VK_SPACE)
            ClickButton(hWnd);
        return 0;
    case WM_GETDLGCODE:
        return 0x2000; // DLGC_BUTTON
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

// ---- edit ---------------------------------------------------------------------------------------------

struct EditState : ControlState
{
    int selStart = 0;
    int selEnd = 0;
    // The greatest number of characters, where 0 means no limit. SetEditText cuts a longer text,
    // while ReplaceSelection refuses the whole change.
    UINT limit = 0;
    bool modified = false;
    // The character shown in place of each typed one. While it is 0, a box with ES_PASSWORD shows
    // asterisks and another box shows its text.
    wchar_t password = 0;
};

// Converts character by character, so the length does not change. ReplaceSelection depends on that
// when it places the caret by the length of the text before conversion.
std::wstring CaseForStyle(HWND hWnd, std::wstring text)
{
    const DWORD style = StyleOf(hWnd);
    if (style & ES_UPPERCASE)
        for (auto& ch : text)
            ch = static_cast<wchar_t>(std::towupper(ch));
    else if (style & ES_LOWERCASE)
        for (auto& ch : text)
            ch = static_cast<wchar_t>(std::towlower(ch));
    return text;
}

// Replaces the whole text, cut to the limit, and puts the caret at its end. It sends no
// notification and leaves the modified flag alone; the callers decide about both. The handle must
// belong to an existing window, as the lookup is not tested for null.
void SetEditText(HWND hWnd, std::wstring text)
{
    Window* window = Find(hWnd);
    EditState& state = StateOf<EditState>(hWnd);
    if (state.limit && text.size() > state.limit)
        text.resize(state.limit);
    window->title = CaseForStyle(hWnd, std::move(text));
    state.selStart = state.selEnd = static_cast<int>(window->title.size());
    InvalidateRect(hWnd, nullptr, TRUE);
}

// The common path for typing, deleting and EM_REPLACESEL: the selected range gives way to the
// text, and an empty text deletes it. With "abcd", a selection from 1 to 3 and the text "X", the
// result is "aXd" with the caret at 2. The change sets the modified flag.
void ReplaceSelection(HWND hWnd, const std::wstring& text, bool notify)
{
    Window* window = Find(hWnd);
    EditState& state = StateOf<EditState>(hWnd);
    const int size = static_cast<int>(window->title.size());
    // The positions are put in order and held within the current text, so the substr calls below
    // get valid offsets.
    const int start = std::clamp(std::min(state.selStart, state.selEnd), 0, size);
    const int end = std::clamp(std::max(state.selStart, state.selEnd), 0, size);
    std::wstring result =
        window->title.substr(0, start) + CaseForStyle(hWnd, text) + window->title.substr(end);
    // A result over the limit drops the change completely: with a limit of 5 and five characters
    // present, another typed character has no effect and the parent hears no EN_CHANGE.
    if (state.limit && result.size() > state.limit)
        return;
    window->title = result;
    state.selStart = state.selEnd = start + static_cast<int>(text.size());
    state.modified = true;
    InvalidateRect(hWnd, nullptr, TRUE);
    if (notify)
        NotifyParent(hWnd, EN_CHANGE);
}

// The client-edge or border of an edit, list or combo box; returns the area inside it.
RECT DrawFieldEdge(HWND hWnd, HDC hdc, RECT client)
{
    const bool edge = (GetWindowLong(hWnd, GWL_EXSTYLE) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) != 0;
    if (!edge && !(StyleOf(hWnd) & WS_BORDER))
        return client;
    Frame(hdc, client, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
    return Inset(client, 1);
}

void PaintEdit(HWND hWnd, HDC hdc, const RECT& client)
{
    const DWORD style = StyleOf(hWnd);
    const EditState& state = StateOf<EditState>(hWnd);
    // A read-only or disabled box asks for the colours of a static, as on Windows.
    const bool still = (style & ES_READONLY) || !IsWindowEnabled(hWnd);
    const HBRUSH brush = ControlBrush(hWnd, hdc, still ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
    FillRect(hdc, &client, brush);
    const RECT inside = DrawFieldEdge(hWnd, hdc, client);
    std::wstring text = TitleOf(hWnd);
    // The masking happens on a local copy before anything is measured, so the highlight lines up
    // with the masking characters that are drawn and the real text stays in the title.
    if (state.password || (style & ES_PASSWORD))
        text.assign(text.size(), state.password ? state.password : L'*');
    if (text.empty())
        return;
    RECT area{inside.left + 2, inside.top + 1, inside.right - 2, inside.bottom - 1};
    const bool multiline = (style & ES_MULTILINE) != 0;
    const UINT align = (style & ES_CENTER) ? DT_CENTER : (style & ES_RIGHT) ? DT_RIGHT : DT_LEFT;
    // DT_NOPREFIX makes an ampersand in the text show as it is, instead of underlining the letter
    // after it. Vertical centring works only together with DT_SINGLELINE, so multi-line boxes
    // start at the top.
    const UINT format = DT_NOPREFIX | align | (multiline ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER);
    const HGDIOBJ old = SelectObject(hdc, FontOf(hWnd));
    const int start = std::clamp(std::min(state.selStart, state.selEnd), 0, static_cast<int>(text.size()));
    const int end = std::clamp(std::max(state.selStart, state.selEnd), 0, static_cast<int>(text.size()));
    // The highlight's place is measured from the left edge, which holds only for left-aligned text
    // on one line. Centred, right-aligned and multi-line boxes draw their text without showing the
    // selection.
    if (GetFocus() == hWnd && start < end && !multiline && align == DT_LEFT) {
        // The selection of a focused single-line box shows in the highlight colours.
        SIZE before{0, 0};
        SIZE selected{0, 0};
        GetTextExtentPoint32(hdc, text.c_str(), start, &before);
        GetTextExtentPoint32(hdc, text.c_str() + start, end - start, &selected);
        // The full text goes first. The highlight then covers the selected part, and that part is
        // drawn again on top in the highlight colour, starting where the text before it ends.
        DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &area, format);
        RECT mark{area.left + before.cx, inside.top + 1, area.left + before.cx + selected.cx,
                  inside.bottom - 1};
        FillColour(hdc, mark, COLOR_HIGHLIGHT);
        SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        RECT part{mark.left, area.top, area.right, area.bottom};
        DrawText(hdc, text.c_str() + start, end - start, &part, format);
    } else {
        DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &area, format);
    }
    SelectObject(hdc, old);
}

LRESULT CALLBACK EditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (LRESULT painted = 0; PaintMessage(hWnd, message, wParam, lParam, &PaintEdit, painted)) {
        // The parent hears the box take and lose the focus, as a form commits what was typed there.
        if (message == WM_SETFOCUS || message == WM_KILLFOCUS)
            NotifyParent(hWnd, message == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS);
        return painted;
    }
    switch (message) {
    case WM_CREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        // The initial text goes in directly and sends no notification, unlike WM_SETTEXT below, so
        // a parent hears no EN_CHANGE for it while it is still creating its controls.
        SetEditText(hWnd, ToWide(cs ? cs->lpszName : nullptr));
        return 0;
    }
    case WM_SETTEXT:
        SetEditText(hWnd, ToWide(reinterpret_cast<LPCWSTR>(lParam)));
        // Text set by the program does not count as the user's edit. The flag is cleared before
        // the notifications, so an EN_CHANGE handler that sends EM_GETMODIFY can tell the two
        // apart.
        StateOf<EditState>(hWnd).modified = false;
        // As on Windows, a multi-line box sends neither EN_UPDATE nor EN_CHANGE for WM_SETTEXT.
        if (!(StyleOf(hWnd) & ES_MULTILINE)) {
            NotifyParent(hWnd, EN_UPDATE);
            NotifyParent(hWnd, EN_CHANGE);
        }
        return TRUE;
    case EM_GETSEL: {
        const EditState& state = StateOf<EditState>(hWnd);
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(state.selStart);
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(state.selEnd);
        // The packed result has room for 16 bits of each position. A caller with longer text has
        // to pass pointers, which receive the full values.
        return MAKELONG(state.selStart, state.selEnd);
    }
    case EM_SETSEL: {
        EditState& state = StateOf<EditState>(hWnd);
        const int size = static_cast<int>(TitleOf(hWnd).size());
        int start = static_cast<int>(static_cast<LONG_PTR>(wParam));
        int end = static_cast<int>(lParam);
        // A start of -1 removes the selection and leaves the caret at its stored end. This test
        // comes before the range checks, which would otherwise turn -1 into the end of the text.
        if (start == -1) {
            state.selStart = state.selEnd;
            return 0;
        }
        if (start < 0 || start > size)
            start = size;
        // An end of -1 means the end of the text, so a start of 0 with an end of -1 selects
        // everything. Positions beyond the text are brought back to its length.
        if (end < 0 || end > size)
            end = size;
        state.selStart = start;
        state.selEnd = end;
        return 0;
    }
    case EM_REPLACESEL:
        ReplaceSelection(hWnd, ToWide(reinterpret_cast<LPCWSTR>(lParam)), true);
        return 0;
    case EM_LIMITTEXT:
        StateOf<EditState>(hWnd).limit = static_cast<UINT>(wParam);
        return 0;
    case 0x00D5: // EM_GETLIMITTEXT
        return StateOf<EditState>(hWnd).limit ? StateOf<EditState>(hWnd).limit : 0x7FFFFFFE;
    case EM_GETMODIFY:
        return StateOf<EditState>(hWnd).modified;
    case EM_SETMODIFY:
        StateOf<EditState>(hWnd).modified = wParam != 0;
        return 0;
    case EM_SETREADONLY: {
        const DWORD style = StyleOf(hWnd);
        SetWindowLongPtr(hWnd, GWL_STYLE,
                         static_cast<LONG_PTR>(wParam ? style | ES_READONLY : style & ~ES_READONLY));
        return TRUE;
    }
    case EM_SETPASSWORDCHAR:
        StateOf<EditState>(hWnd).password = static_cast<wchar_t>(wParam);
        return 0;
    case EM_GETLINECOUNT: {
        const std::wstring text = TitleOf(hWnd);
        // Counts line feeds, so "a\r\nb" has two lines and an empty box has one. Lines that only
        // arise from word wrapping are not counted.
        return 1 + std::count(text.begin(), text.end(), L'\n');
    }
    case WM_CHAR: {
        // Read-only stops typing here, while EM_REPLACESEL and WM_SETTEXT from the program still
        // change the text.
        if (StyleOf(hWnd) & ES_READONLY)
            return 0;
        const auto ch = static_cast<wchar_t>(wParam);
        // Backspace is character 8, so it has to be handled before the filter for control
        // characters. With no selection the range is first widened by one to the left: a caret at
        // 3 becomes the range 2 to 3, which is then deleted.
        if (ch == VK_BACK) {
            EditState& state = StateOf<EditState>(hWnd);
            if (state.selStart == state.selEnd && state.selStart > 0)
                --state.selStart;
            ReplaceSelection(hWnd, L"", true);
            return 0;
        }
        if (ch == VK_RETURN && !(StyleOf(hWnd) & ES_MULTILINE))
            return 0;
        if (ch < 0x20 && ch != VK_RETURN && ch != VK_TAB)
            return 0;
        // The digit test applies to typed characters only. Text that comes through WM_SETTEXT or
        // EM_REPLACESEL is not checked, so a reader of a number box must still expect other
        // characters.
        if ((StyleOf(hWnd) & ES_NUMBER) && !(ch >= L'0' && ch <= L'9'))
            return 0;
        // Enter is stored as a carriage return and a line feed, two characters, and the caret
        // moves by two accordingly.
        ReplaceSelection(hWnd, ch == VK_RETURN ? std::wstring(L"\r\n") : std::wstring(1, ch), true);
        return 0;
    }
    case WM_KEYDOWN: {
        // The caret keys move the caret to one end of the selection or a step from it; Delete takes the
        // selection, or the character after the caret.
        EditState& state = StateOf<EditState>(hWnd);
        const int length = static_cast<int>(TitleOf(hWnd).size());
        const int from = std::min(state.selStart, state.selEnd);
        const int to = std::max(state.selStart, state.selEnd);
        // Stays -1 when the key is not a caret key, and the message then goes to DefWindowProc. A
        // caret position is 0 or more, so the two cannot be confused.
        int caret = -1;
        if (wParam == VK_HOME)
            caret = 0;
        else if (wParam == VK_END)
            caret = length;
        else if (wParam == VK_LEFT)
            caret = from == to ? std::max(from - 1, 0) : from;
        else if (wParam == VK_RIGHT)
            caret = from == to ? std::min(to + 1, length) : to;
        else if (wParam == VK_DELETE && !(StyleOf(hWnd) & ES_READONLY)) {
            // With a bare caret the range is widened by one to the right and then deleted like a
            // selection. At the end of the text there is nothing to take in.
            if (from == to && to < length)
                state.selEnd = to + 1;
            ReplaceSelection(hWnd, L"", true);
            return 0;
        }
        if (caret < 0)
            return DefWindowProc(hWnd, message, wParam, lParam);
        state.selStart = state.selEnd = caret;
        return 0;
    }
    case WM_GETDLGCODE:
        return 0x0081; // DLGC_WANTARROWS | DLGC_HASSETSEL
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

// ---- static -------------------------------------------------------------------------------------------

struct StaticState : ControlState
{
    HANDLE image = nullptr;
    HICON icon = nullptr;
};

// Static kinds the window layer's header leaves out.
constexpr UINT kStaticGrayRect = 0x05;
constexpr UINT kStaticWhiteRect = 0x06;
constexpr UINT kStaticBlackFrame = 0x07;
constexpr UINT kStaticGrayFrame = 0x08;
constexpr UINT kStaticWhiteFrame = 0x09;
constexpr UINT kStaticSimple = 0x0B;
constexpr UINT kStaticLeftNoWordWrap = 0x0C;
constexpr UINT kStaticEtchedHorz = 0x10;
constexpr UINT kStaticEtchedVert = 0x11;
constexpr UINT kStaticEtchedFrame = 0x12;
// A separate style flag outside the type bits, so it is tested on the whole style and not on the
// masked type.
constexpr DWORD kStaticNoPrefix = 0x80;

// The type bits select one drawing. The rectangles, frames and etched lines finish inside the
// switch without asking the parent for colours. Text and bitmaps go on below, where the parent may
// choose the brush through WM_CTLCOLORSTATIC.
void PaintStatic(HWND hWnd, HDC hdc, const RECT& client)
{
    const DWORD style = StyleOf(hWnd);
    const UINT type = style & SS_TYPEMASK;
    const StaticState& state = StateOf<StaticState>(hWnd);
    switch (type) {
    case SS_OWNERDRAW:
        OwnerDraw(hWnd, hdc, client, ODT_STATIC, 0);
        return;
    case SS_BLACKRECT:
        FillColour(hdc, client, COLOR_WINDOWFRAME);
        return;
    case kStaticGrayRect:
        FillColour(hdc, client, COLOR_BTNSHADOW);
        return;
    case kStaticWhiteRect:
        FillColour(hdc, client, COLOR_WINDOW);
        return;
    case kStaticBlackFrame:
        Frame(hdc, client, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
        return;
    case kStaticGrayFrame:
        Frame(hdc, client, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
        return;
    case kStaticWhiteFrame:
        Frame(hdc, client, COLOR_WINDOW, COLOR_WINDOW);
        return;
    case kStaticEtchedHorz:
        // An etched line is a shadow line with a highlight line right beside it, so it takes two
        // pixels in all whatever the height of the control.
        FillColour(hdc, RECT{client.left, client.top, client.right, client.top + 1}, COLOR_BTNSHADOW);
        FillColour(hdc, RECT{client.left, client.top + 1, client.right, client.top + 2}, COLOR_BTNHIGHLIGHT);
        return;
    case kStaticEtchedVert:
        FillColour(hdc, RECT{client.left, client.top, client.left + 1, client.bottom}, COLOR_BTNSHADOW);
        FillColour(hdc, RECT{client.left + 1, client.top, client.left + 2, client.bottom},
                   COLOR_BTNHIGHLIGHT);
        return;
    case kStaticEtchedFrame:
        Frame(hdc, client, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
        return;
    default:
        break;
    }
    const HBRUSH brush = ControlBrush(hWnd, hdc, WM_CTLCOLORSTATIC);
    FillRect(hdc, &client, brush);
    RECT area = client;
    if (style & SS_SUNKEN) {
        Frame(hdc, client, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
        area = Inset(client, 1);
    }
    if (type == SS_BITMAP) {
        DrawBitmapCentred(hdc, state.image, area);
        return;
    }
    if (type == SS_ICON)
        return;
    UINT format = (style & kStaticNoPrefix) ? DT_NOPREFIX : 0;
    format |= type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
    // Vertical centring requires a single line, so this style also turns word wrapping off. The
    // two simple kinds do not wrap either, and the other text kinds do.
    if (style & SS_CENTERIMAGE)
        format |= DT_SINGLELINE | DT_VCENTER;
    else if (type != kStaticSimple && type != kStaticLeftNoWordWrap)
        format |= DT_WORDBREAK;
    DrawLabel(hWnd, hdc, area, format);
}

LRESULT CALLBACK StaticProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (LRESULT painted = 0; PaintMessage(hWnd, message, wParam, lParam, &PaintStatic, painted))
        return painted;
    switch (message) {
    case STM_SETIMAGE: {
        StaticState& state = StateOf<StaticState>(hWnd);
        const HANDLE old = state.image;
        state.image = reinterpret_cast<HANDLE>(lParam);
        InvalidateRect(hWnd, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETIMAGE:
        return reinterpret_cast<LRESULT>(StateOf<StaticState>(hWnd).image);
    case STM_SETICON: {
        StaticState& state = StateOf<StaticState>(hWnd);
        const HICON old = state.icon;
        state.icon = reinterpret_cast<HICON>(wParam);
        InvalidateRect(hWnd, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETICON:
        return reinterpret_cast<LRESULT>(StateOf<StaticState>(hWnd).icon);
    case WM_NCHITTEST:
        // Without SS_NOTIFY the static is transparent to the mouse, and the pointer input goes to
        // the window beneath it, such as a control inside a frame or the dialog itself.
        return (StyleOf(hWnd) & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    case WM_LBUTTONDOWN:
        if (StyleOf(hWnd) & SS_NOTIFY)
            NotifyParent(hWnd, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (StyleOf(hWnd) & SS_NOTIFY)
            NotifyParent(hWnd, STN_DBLCLK);
        return 0;
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

// ---- lists (combo box and list box) -------------------------------------------------------------------

struct ListItem
{
    std::wstring text;
    ULONG_PTR data = 0;
    // Used by list boxes. In a single-selection box it follows the current entry, and in a
    // multiple-selection box each entry has its own. The combo box goes by the current index
    // alone.
    bool selected = false;
};

// Shared by list boxes and combo boxes, so that ListMessage can serve both. A combo box's pop-up
// list keeps no entries of its own and works on this state of its combo box.
struct ListState : ControlState
{
    std::vector<ListItem> items;
    // Index of the current entry, or -1 for none. Insert and the delete message shift it so that
    // it stays with the same entry when the ones before it change.
    int current = -1;
    // Index of the first visible row. Painting and hit-testing both count from here, so they have
    // to use the same value.
    int top = 0;
    bool dropped = false;
    // The least width of the dropped list; 0 leaves it as wide as the field.
    UINT droppedWidth = 0;
    UINT itemHeight = 16;
    HWND dropList = nullptr; // the pop-up list a dropped combo box shows under its field
    int listHeight = 0;      // the height the combo box was made with: its list's
};

int Count(const ListState& state)
{
    return static_cast<int>(state.items.size());
}

// Inserts one entry and returns its index, or -1 for a position beyond the end. A negative
// position appends. A sorted insert ignores the position: upper_bound puts the text after equal
// ones, compared without case, and needs a list that is already in that order.
int Insert(ListState& state, int index, std::wstring text, bool sorted)
{
    if (sorted) {
        auto at = std::upper_bound(
            state.items.begin(), state.items.end(), Lower(text),
            [](const std::wstring& key, const ListItem& item) { return key < Lower(item.text); });
        index = static_cast<int>(at - state.items.begin());
    } else if (index < 0 || index > Count(state)) {
        if (index > Count(state))
            return -1;
        index = Count(state);
    }
    ListItem item;
    item.text = std::move(text);
    state.items.insert(state.items.begin() + index, std::move(item));
    // Keeps the same entry current: with entry 1 current, an insert at 0 or 1 makes it entry 2,
    // while an insert at 2 leaves it at 1. With no current entry, -1 is below each valid position
    // and stays.
    if (state.current >= index)
        ++state.current;
    return index;
}

// Searches circularly from the entry after startAfter, ignoring case, for the whole text or for a
// beginning. With three entries and startAfter 1 the order is 2, 0, 1, so the starting entry is
// tried last. A startAfter of -1 or one out of range starts at the top. Returns -1 when nothing
// matches.
int FindItem(const ListState& state, int startAfter, const std::wstring& text, bool exact)
{
    const int count = Count(state);
    if (count == 0)
        return -1;
    const int first = (startAfter < -1 || startAfter >= count) ? 0 : startAfter + 1;
    for (int n = 0; n < count; ++n) {
        const int i = (first + n) % count;
        const std::wstring& item = state.items[static_cast<size_t>(i)].text;
        if (exact ? Lower(item) == Lower(text) : StartsWithNoCase(item, text))
            return i;
    }
    return -1;
}

// The messages a combo box and a list box share, under their own numbers; unknown returns false.
bool ListMessage(ListState& state, UINT message, WPARAM wParam, LPARAM lParam, bool sorted, LRESULT& result,
                 bool combo)
{
    const int err = -1;
    // Read through a signed type so that the -1 callers pass for "at the end" or "from the start"
    // arrives as -1. It is computed for each message but means an index only for those that carry
    // one in wParam.
    const int index = static_cast<int>(static_cast<LONG_PTR>(wParam));
    const bool valid = index >= 0 && index < Count(state);
    auto is = [&](UINT comboMessage, UINT listMessage) {
        return message == (combo ? comboMessage : listMessage);
    };
    if (is(CB_ADDSTRING, LB_ADDSTRING)) {
        result = Insert(state, -1, ToWide(reinterpret_cast<LPCWSTR>(lParam)), sorted);
    } else if (is(CB_INSERTSTRING, LB_INSERTSTRING)) {
        // Inserting at a given position does not sort, even in a list with the sort style, so the
        // program can break the order that later sorted inserts rely on.
        result = Insert(state, index, ToWide(reinterpret_cast<LPCWSTR>(lParam)), false);
    } else if (is(CB_DELETESTRING, LB_DELETESTRING)) {
        if (!valid) {
            result = err;
        } else {
            state.items.erase(state.items.begin() + index);
            // Deleting the current entry leaves none current, and deleting one before it moves the
            // index down: with entry 3 current, deleting entry 1 makes it 2. The result is the
            // number of entries left.
            if (state.current == index)
                state.current = -1;
            else if (state.current > index)
                --state.current;
            result = Count(state);
        }
    } else if (is(CB_RESETCONTENT, LB_RESETCONTENT)) {
        state.items.clear();
        state.current = -1;
        state.top = 0;
        result = 0;
    } else if (is(CB_GETCOUNT, LB_GETCOUNT)) {
        result = Count(state);
    } else if (is(CB_GETLBTEXT, LB_GETTEXT)) {
        result = valid ? CopyText(state.items[static_cast<size_t>(index)].text, lParam) : err;
    } else if (is(CB_GETLBTEXTLEN, LB_GETTEXTLEN)) {
        result = valid ? static_cast<LRESULT>(state.items[static_cast<size_t>(index)].text.size()) : err;
    } else if (is(CB_GETITEMDATA, LB_GETITEMDATA)) {
        result = valid ? static_cast<LRESULT>(state.items[static_cast<size_t>(index)].data) : err;
    } else if (is(CB_SETITEMDATA, LB_SETITEMDATA)) {
        if (valid)
            state.items[static_cast<size_t>(index)].data = static_cast<ULONG_PTR>(lParam);
        result = valid ? TRUE : err;
    } else if (is(CB_FINDSTRING, LB_FINDSTRING)) {
        result = FindItem(state, index, ToWide(reinterpret_cast<LPCWSTR>(lParam)), false);
    } else if (is(CB_FINDSTRINGEXACT, LB_FINDSTRINGEXACT)) {
        result = FindItem(state, index, ToWide(reinterpret_cast<LPCWSTR>(lParam)), true);
    } else {
        return false;
    }
    return true;
}

// Makes the field's text follow the current entry. With none current, a CBS_DROPDOWNLIST box is
// cleared since its text must come from the list, while the other kinds keep the text they have,
// which need not be an entry.
void SyncComboText(HWND hWnd, const ListState& state)
{
    Window* window = Find(hWnd);
    if (state.current >= 0 && state.current < Count(state))
        window->title = state.items[static_cast<size_t>(state.current)].text;
    else if ((StyleOf(hWnd) & 0x3u) == CBS_DROPDOWNLIST)
        window->title.clear();
    InvalidateRect(hWnd, nullptr, TRUE);
}

bool MultiSelect(HWND hWnd)
{
    return (StyleOf(hWnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

// Rows of list items from the given top row, the current one (or every selected one) highlighted.
void DrawListItems(HWND hWnd, HDC hdc, const ListState& state, RECT area, int first, bool bySelection)
{
    const HGDIOBJ old = SelectObject(hdc, FontOf(hWnd));
    // At least one pixel, since a program may set an item height of 0 and the rows would then all
    // fall on the same place.
    const int height = std::max<int>(static_cast<int>(state.itemHeight), 1);
    // The colour chosen by the parent or the system is remembered, because marked rows change it.
    // Unmarked rows go back to it, as does the device context at the end.
    const COLORREF text = GetTextColor(hdc);
    // Stops at the first row that starts below the area, so the last row drawn may be cut off.
    // With rows of 16 pixels and first at 3, entry 5 starts 32 pixels below the top of the area.
    for (int i = std::max(first, 0); i < Count(state) && area.top + (i - first) * height < area.bottom; ++i) {
        const ListItem& item = state.items[static_cast<size_t>(i)];
        RECT row{area.left, area.top + (i - first) * height, area.right, area.top + (i - first + 1) * height};
        const bool marked = bySelection ? item.selected : i == state.current;
        if (marked)
            FillColour(hdc, row, COLOR_HIGHLIGHT);
        SetTextColor(hdc, marked ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
        row.left += 2;
        DrawText(hdc, item.text.c_str(), static_cast<int>(item.text.size()), &row,
                 DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    SetTextColor(hdc, text);
    SelectObject(hdc, old);
}

// The closed box of a drop-down combo is one text line high; the height it was given is its list's.
int ComboFieldHeight(HWND hWnd)
{
    return TextHeight(hWnd) + 6;
}

// The low two style bits hold the kind as a number. CBS_SIMPLE, which shows its list permanently
// below the field, is the kind left out.
bool HasDropDown(HWND hWnd)
{
    const UINT kind = StyleOf(hWnd) & 0x3u;
    return kind == CBS_DROPDOWN || kind == CBS_DROPDOWNLIST;
}

// Brings a drop-down combo box to the height of its field. It runs at creation and after a font
// change, since the height follows the font. When the height already fits, no resize is made.
void FitComboHeight(HWND hWnd)
{
    RECT rect;
    GetClientRect(hWnd, &rect);
    const int field = ComboFieldHeight(hWnd);
    if (HasDropDown(hWnd) && rect.bottom != field)
        SetWindowPos(hWnd, nullptr, 0, 0, rect.right, field, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PaintComboBox(HWND hWnd, HDC hdc, const RECT& client)
{
    const ListState& state = StateOf<ListState>(hWnd);
    const bool list = (StyleOf(hWnd) & 0x3u) == CBS_DROPDOWNLIST;
    const HBRUSH brush =
        ControlBrush(hWnd, hdc, list && !IsWindowEnabled(hWnd) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
    // A drop-down combo box is all field. The simple kind has a field at the top and uses the rest
    // of its height for the list, which is drawn further down.
    const int fieldHeight =
        HasDropDown(hWnd) ? client.bottom : std::min<int>(client.bottom, ComboFieldHeight(hWnd));
    RECT field{client.left, client.top, client.right, fieldHeight};
    FillRect(hdc, &field, brush);
    Frame(hdc, field, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
    RECT text = Inset(field, 1);
    if (HasDropDown(hWnd)) {
        // The arrow button is 17 pixels wide, but at most half of the field, so a very narrow box
        // still has room for text.
        const int button = std::min<int>(17, (text.right - text.left) / 2);
        RECT arrow{text.right - button, text.top, text.right, text.bottom};
        FillColour(hdc, arrow, COLOR_BTNFACE);
        DrawFrameControl(hdc, &arrow, DFC_SCROLL,
                         DFCS_SCROLLDOWN | DFCS_FLAT | (IsWindowEnabled(hWnd) ? 0 : DFCS_INACTIVE));
        text.right = arrow.left;
    }
    const std::wstring title = TitleOf(hWnd);
    RECT label{text.left + 2, text.top, text.right - 1, text.bottom};
    // A focused box without an editable field shows its text highlighted. While the list is open
    // the highlight is left to the current row there.
    if (list && GetFocus() == hWnd && !state.dropped) {
        FillColour(hdc, RECT{text.left + 1, text.top + 1, text.right - 1, text.bottom - 1}, COLOR_HIGHLIGHT);
        SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    DrawLabel(hWnd, hdc, label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (!HasDropDown(hWnd) && fieldHeight < client.bottom) {
        RECT below{client.left, fieldHeight, client.right, client.bottom};
        FillRect(hdc, &below, ControlBrush(hWnd, hdc, WM_CTLCOLORLISTBOX));
        Frame(hdc, below, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
        DrawListItems(hWnd, hdc, state, Inset(below, 1), state.top, false);
    }
}

void PaintListBox(HWND hWnd, HDC hdc, const RECT& client)
{
    const ListState& state = StateOf<ListState>(hWnd);
    const HBRUSH brush = ControlBrush(hWnd, hdc, WM_CTLCOLORLISTBOX);
    FillRect(hdc, &client, brush);
    const RECT inside = DrawFieldEdge(hWnd, hdc, client);
    DrawListItems(hWnd, hdc, state, inside, state.top, MultiSelect(hWnd));
    // The focus rectangle goes around the current entry, which in a multiple-selection box need
    // not be selected. It is left out when that entry lies above or below the visible rows.
    if (GetFocus() == hWnd && state.current >= state.top) {
        const int height = static_cast<int>(state.itemHeight);
        const int top = inside.top + (state.current - state.top) * height;
        if (top < inside.bottom)
            DrawFocus(hdc, RECT{inside.left, top, inside.right, top + height});
    }
}

// The dropped list of a combo box: a pop-up under the field, owned by the combo box, whose rows are the
// combo box's items. A click on a row chooses it; the combo box tells its parent as Windows does:
// CBN_SELENDOK, CBN_CLOSEUP, then CBN_SELCHANGE.
void PaintDropList(HWND hWnd, HDC hdc, const RECT& client)
{
    const auto combo = reinterpret_cast<HWND>(GetWindowLongPtr(hWnd, GWLP_USERDATA));
    // The combo box's handle is stored only after the list window has been created, so messages
    // that arrive during creation find none here and are ignored.
    if (!IsWindow(combo))
        return;
    FillColour(hdc, client, COLOR_WINDOW);
    Frame(hdc, client, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
    // DrawListItems takes the font from the window it is given, so the list is given its combo
    // box's font first. FALSE asks for no repaint, as this runs inside one.
    SendMessage(hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(combo)), FALSE);
    const ListState& state = StateOf<ListState>(combo);
    DrawListItems(hWnd, hdc, state, Inset(client, 1), state.top, false);
}

// Closes the list with CBN_SELENDOK for a choice or CBN_SELENDCANCEL for none, and does nothing
// when it is already closed. After a cancel the parent gets no CBN_SELCHANGE.
void CloseDropList(HWND combo, ListState& state, UINT ending)
{
    if (!state.dropped)
        return;
    // The state is reset before the window is destroyed and the parent is told. A handler that
    // closes the list again, or asks whether it is dropped, then finds it closed and cannot start
    // a second round.
    state.dropped = false;
    const HWND list = state.dropList;
    state.dropList = nullptr;
    if (IsWindow(list))
        DestroyWindow(list);
    NotifyParent(combo, ending);
    NotifyParent(combo, CBN_CLOSEUP);
    if (ending == CBN_SELENDOK)
        NotifyParent(combo, CBN_SELCHANGE);
    InvalidateRect(combo, nullptr, TRUE);
}

void OpenDropList(HWND combo, ListState& state)
{
    if (state.dropped)
        return;
    // Marked as open before the parent is told, so a handler that asks to show the list again does
    // not open a second one. The entries are counted only after CBN_DROPDOWN, which lets a parent
    // fill the list in that handler.
    state.dropped = true;
    NotifyParent(combo, CBN_DROPDOWN);
    RECT field;
    GetWindowRect(combo, &field);
    const int height = std::max<int>(static_cast<int>(state.itemHeight), 1);
    // The rows are those that fit in the combo box's original height less its field, at most the
    // number of entries and at least one. Made 100 high with a 22-pixel field and 16-pixel rows,
    // it has 78 / 16 = 4 rows.
    const int rows = std::max(1, std::min<int>(Count(state), std::max(state.listHeight - (field.bottom - field.top), height) / height));
    const int width = std::max<int>(static_cast<int>(state.droppedWidth), field.right - field.left);
    // Scrolls just far enough to show the current entry on the last row: with entry 6 current, 4
    // rows and 10 entries the top is 3, showing entries 3 to 6. The upper bound keeps the last
    // page full, and a list that fits starts at 0.
    state.top = std::clamp(state.current - rows + 1, 0, std::max(Count(state) - rows, 0));
    // Opens directly below the field. The two extra pixels of height are for the one-pixel frame
    // at the top and bottom that PaintDropList draws around the rows.
    state.dropList = CreateWindowEx(WS_EX_TOOLWINDOW, L"ComboLBox", L"", WS_POPUP | WS_VISIBLE | WS_BORDER, field.left,
                                    field.bottom, width, rows * height + 2, combo, nullptr, nullptr, nullptr);
    SetWindowLongPtr(state.dropList, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(combo));
}

LRESULT CALLBACK DropListProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (LRESULT painted = 0; PaintMessage(hWnd, message, wParam, lParam, &PaintDropList, painted))
        return painted;
    const auto combo = reinterpret_cast<HWND>(GetWindowLongPtr(hWnd, GWLP_USERDATA));
    if (message == WM_LBUTTONUP && IsWindow(combo)) {
        ListState& state = StateOf<ListState>(combo);
        // The reverse of how the rows are drawn: one pixel comes off for the frame. With rows of
        // 16 pixels, a release at y = 40 is row (40 - 1) / 16 = 2, which is entry 5 when the top
        // is 3.
        const int row = (GET_Y_LPARAM(lParam) - 1) / std::max<int>(static_cast<int>(state.itemHeight), 1);
        const int index = state.top + row;
        if (row < 0 || index >= Count(state)) {
            CloseDropList(combo, state, CBN_SELENDCANCEL);
            return 0;
        }
        // The choice and the field's text are set before the list closes, so a parent that reads
        // them in its CBN_SELCHANGE handler gets the new entry. Closing destroys this very window,
        // which is why the procedure returns at once afterwards.
        state.current = index;
        SyncComboText(combo, state);
        CloseDropList(combo, state, CBN_SELENDOK);
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

LRESULT CALLBACK ComboBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ListState& state = StateOf<ListState>(hWnd);
    const bool sorted = (StyleOf(hWnd) & CBS_SORT) != 0;
    LRESULT result = 0;
    if (ListMessage(state, message, wParam, lParam, sorted, result, true)) {
        // These two can take the current entry away, so the field's text is brought into line.
        // Adding or inserting entries shifts the index at most and leaves the current text as it
        // is.
        if (message == CB_DELETESTRING || message == CB_RESETCONTENT)
            SyncComboText(hWnd, state);
        return result;
    }
    const int index = static_cast<int>(static_cast<LONG_PTR>(wParam));
    if (LRESULT painted = 0; PaintMessage(hWnd, message, wParam, lParam, &PaintComboBox, painted))
        return painted;
    switch (message) {
    case WM_CREATE:
        // The requested height has to be saved before FitComboHeight shrinks the window to its
        // field, because OpenDropList later works out the number of rows from it.
        if (const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam))
            state.listHeight = create->cy;
        FitComboHeight(hWnd);
        return 0;
    case WM_DESTROY:
        // The list is a separate pop-up window that refers back to this combo box, so it is taken
        // down together with it if it is still open.
        if (IsWindow(state.dropList))
            DestroyWindow(state.dropList);
        state.dropList = nullptr;
        return 0;
    case WM_WINDOWPOSCHANGING: {
        auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
        // A drop-down combo box keeps the height of its field whatever a caller asks for. The new
        // size is corrected before it takes effect, and a resize still changes the width. The
        // list's height stays as given at creation.
        if (pos && HasDropDown(hWnd) && !(pos->flags & SWP_NOSIZE))
            pos->cy = ComboFieldHeight(hWnd);
        return 0;
    }
    case WM_SETFONT: {
        const LRESULT done = DefWindowProc(hWnd, message, wParam, lParam);
        FitComboHeight(hWnd);
        return done;
    }
    case CB_GETCURSEL:
        return state.current;
    case CB_SETCURSEL:
        state.current = (index >= 0 && index < Count(state)) ? index : -1;
        SyncComboText(hWnd, state);
        // An index out of range clears the selection and reports an error. So does -1, the usual
        // way to clear it, because CB_ERR is itself -1. The parent gets no CBN_SELCHANGE for a
        // selection made by message.
        return state.current == index ? index : CB_ERR;
    case CB_SELECTSTRING: {
        const int found = FindItem(state, index, ToWide(reinterpret_cast<LPCWSTR>(lParam)), false);
        if (found < 0)
            return CB_ERR;
        state.current = found;
        SyncComboText(hWnd, state);
        return found;
    }
    case CB_SHOWDROPDOWN:
        if (wParam && HasDropDown(hWnd))
            OpenDropList(hWnd, state);
        else if (!wParam)
            CloseDropList(hWnd, state, CBN_SELENDCANCEL);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return state.dropped;
    case CB_GETCOMBOBOXINFO: {
        auto* info = reinterpret_cast<COMBOBOXINFO*>(lParam);
        // The caller must have set cbSize to the structure's size; otherwise nothing is filled in
        // and the result is FALSE.
        if (!info || info->cbSize != sizeof(COMBOBOXINFO))
            return FALSE;
        GetClientRect(hWnd, &info->rcItem);
        info->hwndCombo = hWnd;
        // There is no separate edit window inside the combo box: the field's text is the combo
        // box's own title, painted by the combo box itself.
        info->hwndItem = nullptr;
        info->hwndList = state.dropList;
        return TRUE;
    }
    case CB_SETDROPPEDWIDTH:
        state.droppedWidth = static_cast<UINT>(wParam);
        return static_cast<LRESULT>(state.droppedWidth);
    case 0x015F: // CB_GETDROPPEDWIDTH
        return static_cast<LRESULT>(state.droppedWidth);
    case CB_SETITEMHEIGHT:
        state.itemHeight = static_cast<UINT>(lParam);
        return 0;
    case CB_GETITEMHEIGHT:
        return static_cast<LRESULT>(state.itemHeight);
    case CB_LIMITTEXT:
        return TRUE;
    case WM_SETTEXT: {
        const std::wstring text = ToWide(reinterpret_cast<LPCWSTR>(lParam));
        if ((StyleOf(hWnd) & 0x3u) == CBS_DROPDOWNLIST) {
            // A box that allows only entries of its list takes the text as a search by beginning:
            // "Re" selects "Red". If nothing matches, the selection and the text stay as they were
            // and CB_ERR is returned.
            const int found = FindItem(state, -1, text, false);
            if (found < 0)
                return CB_ERR;
            state.current = found;
            SyncComboText(hWnd, state);
            return TRUE;
        }
        Find(hWnd)->title = text;
        // The other kinds accept text of their own. The current entry becomes the one equal to it
        // apart from case, or none, so the index and the text do not disagree.
        state.current = FindItem(state, -1, text, true);
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    }
    case WM_LBUTTONDOWN:
        // A press toggles the list. For a simple combo box, which has no drop-down, the message
        // has no effect.
        SendMessage(hWnd, CB_SHOWDROPDOWN, !state.dropped, 0);
        return 0;
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

LRESULT CALLBACK ListBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ListState& state = StateOf<ListState>(hWnd);
    const bool sorted = (StyleOf(hWnd) & LBS_SORT) != 0;
    LRESULT result = 0;
    if (ListMessage(state, message, wParam, lParam, sorted, result, false)) {
        if (message == LB_ADDSTRING || message == LB_INSERTSTRING || message == LB_DELETESTRING ||
            message == LB_RESETCONTENT)
            InvalidateRect(hWnd, nullptr, TRUE);
        return result;
    }
    const int index = static_cast<int>(static_cast<LONG_PTR>(wParam));
    const bool multi = MultiSelect(hWnd);
    if (LRESULT painted = 0; PaintMessage(hWnd, message, wParam, lParam, &PaintListBox, painted))
        return painted;
    switch (message) {
    case LB_GETCURSEL:
        if (multi)
            return state.current;
        return state.current;
    case LB_SETCURSEL:
        // A multiple-selection box has no single selection to set, so the message is refused.
        // Programs use LB_SETSEL there.
        if (multi)
            return LB_ERR;
        // The flags and the current index are set together, so LB_GETSEL and LB_GETCURSEL agree in
        // a single-selection box. An index out of range, such as -1, clears the selection and
        // returns LB_ERR.
        for (auto& item : state.items)
            item.selected = false;
        state.current = (index >= 0 && index < Count(state)) ? index : -1;
        if (state.current >= 0)
            state.items[static_cast<size_t>(state.current)].selected = true;
        InvalidateRect(hWnd, nullptr, TRUE);
        return state.current >= 0 ? state.current : LB_ERR;
    case LB_GETSEL: {
        const int i = static_cast<int>(lParam);
        if (i < 0 || i >= Count(state))
            return LB_ERR;
        return state.items[static_cast<size_t>(i)].selected ? 1 : 0;
    }
    case LB_SETSEL: {
        if (!multi)
            return LB_ERR;
        const int i = static_cast<int>(lParam);
        // An index of -1 selects or clears all entries at once and leaves the current one alone. A
        // single entry that is set or cleared also becomes the current one, which carries the
        // focus rectangle.
        if (i == -1) {
            for (auto& item : state.items)
                item.selected = wParam != 0;
        } else if (i >= 0 && i < Count(state)) {
            state.items[static_cast<size_t>(i)].selected = wParam != 0;
            state.current = i;
        } else {
            return LB_ERR;
        }
        InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    }
    case LB_GETSELCOUNT:
        if (!multi)
            return LB_ERR;
        return std::count_if(state.items.begin(), state.items.end(),
                             [](const ListItem& i) { return i.selected; });
    case LB_GETSELITEMS: {
        if (!multi)
            return LB_ERR;
        auto* out = reinterpret_cast<int*>(lParam);
        int n = 0;
        // For this message wParam is the number of integers the caller's buffer holds, so the
        // copying stops there even when more entries are selected. The result is the number
        // written.
        for (int i = 0; i < Count(state) && n < index; ++i)
            if (state.items[static_cast<size_t>(i)].selected)
                out[n++] = i;
        return n;
    }
    case LB_SELECTSTRING: {
        const int found = FindItem(state, index, ToWide(reinterpret_cast<LPCWSTR>(lParam)), false);
        if (found < 0)
            return LB_ERR;
        if (multi) {
            state.items[static_cast<size_t>(found)].selected = true;
            state.current = found;
        } else {
            // Goes through LB_SETCURSEL so that the earlier selection is cleared and the box is
            // repainted.
            SendMessage(hWnd, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
        }
        return found;
    }
    case LB_GETTOPINDEX:
        return state.top;
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

// ---- dialogs, the desktop, the MDI client -------------------------------------------------------------

LRESULT CALLBACK DesktopProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // DefWindowProc would answer WM_CLOSE by destroying the window, and the desktop has to outlive
    // the windows on it.
    if (message == WM_CLOSE)
        return 0;
    return DefWindowProc(hWnd, message, wParam, lParam);
}

LRESULT CALLBACK DialogClassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefDlgProc(hWnd, message, wParam, lParam);
}

} // namespace

namespace mvplatform::user {

// Returns the font set for the window, or the stock GUI font when none is set, so painters have
// one to select in either case. Callers must not delete the result, as it belongs to the system or
// to whoever set it.
HFONT FontOf(HWND hWnd)
{
    const auto font = reinterpret_cast<HFONT>(SendMessage(hWnd, WM_GETFONT, 0, 0));
    return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Measures on a screen device context, so it works outside painting, for instance while a combo
// box is being created and needs its field height.
int TextHeight(HWND hWnd)
{
    const HDC hdc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(hdc, FontOf(hWnd));
    TEXTMETRIC metrics;
    GetTextMetrics(hdc, &metrics);
    SelectObject(hdc, old);
    ReleaseDC(nullptr, hdc);
    return metrics.tmHeight;
}

// Sends WM_COMMAND with the control's id in the low word and the code in the high word. The call
// returns only after the parent's handler has run, and that handler may change or destroy the
// control. Callers should therefore finish their own state changes first. Nothing is sent when the
// control or its parent is gone.
void NotifyParent(HWND control, UINT code)
{
    Window* window = Find(control);
    if (!window)
        return;
    const HWND parent = window->parent;
    if (!IsWindow(parent))
        return;
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(window->id), static_cast<WORD>(code)),
                reinterpret_cast<LPARAM>(control));
}

// Registers the built-in classes on the first call and returns at once on later ones. The flag is
// set before the work starts, so a call made from within the registration does not start it again.
void EnsureSystemClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const auto face = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    const auto window = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    AddSystemClass(L"#32769", DesktopProc, 0, 0, nullptr);
    // The extra window bytes are where Win32 dialogs keep their message result, dialog procedure
    // and user value. Without them those slots would not exist for DefDlgProc and its callers.
    AddSystemClass(L"#32770", DialogClassProc, CS_SAVEBITS | CS_DBLCLKS, DLGWINDOWEXTRA, face);
    // The button and the other controls drawn here get no class brush, since their painters fill
    // the background themselves. The redraw styles repaint the whole button after a resize, as its
    // centred caption and edges depend on the size. CS_DBLCLKS is what makes a window receive
    // double-click messages at all.
    AddSystemClass(L"Button", ButtonProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, 0, nullptr);
    AddSystemClass(L"Edit", EditProc, CS_DBLCLKS, 0, nullptr);
    AddSystemClass(L"Static", StaticProc, CS_DBLCLKS, 0, nullptr);
    AddSystemClass(L"ComboBox", ComboBoxProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, 0, nullptr);
    AddSystemClass(L"ListBox", ListBoxProc, CS_DBLCLKS, 0, nullptr);
    AddSystemClass(L"ComboLBox", DropListProc, CS_DBLCLKS | CS_SAVEBITS, 0, nullptr);
    AddSystemClass(L"SysListView32", ListViewProc, CS_DBLCLKS, 0, nullptr);
    AddSystemClass(L"MDICLIENT", DefWindowProc, 0, 0,
                   reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_APPWORKSPACE + 1)));
    // Common controls the code only creates and moves; they behave as plain windows here.
    for (LPCWSTR name : {L"ScrollBar", L"SysTreeView32", L"SysHeader32", L"SysTabControl32",
                         L"msctls_progress32", L"msctls_statusbar32", L"msctls_trackbar32",
                         L"msctls_updown32", L"tooltips_class32", L"ToolbarWindow32", L"RichEdit20W",
                         L"RICHEDIT50W", L"SysDateTimePick32", L"SysLink"})
        AddSystemClass(name, DefWindowProc, CS_DBLCLKS, 0, window);
    AddWebBrowserClass();
}

} // namespace mvplatform::user

// Answered by the combo box itself through a message, so the same rule holds: the caller sets
// cbSize first and gets FALSE if it does not match.
BOOL GetComboBoxInfo(HWND combo, COMBOBOXINFO* info)
{
    return static_cast<BOOL>(SendMessage(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(info)));
}
