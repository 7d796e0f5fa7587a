/*
 * Runs a skinned window's control tree: window messages come in through MessageHandler, which
 * paints, lays out, or turns a press and release on the same control into a notification. The
 * tree, the fonts and the measuring DC belong to the manager and go with it. Pictures are cached
 * twice: each manager finds them by skin name, and behind that a process-wide map, guarded by a
 * mutex, shares the decoded bitmaps. m_hot and m_pressed are plain pointers into the tree, so they
 * must be cleared before the tree is replaced.
 */
#include "duilib/UIManager.h"

#include "duilib/UIButton.h"
#include "duilib/UIContainer.h"
#include "duilib/UILabel.h"
#include "win32/WinUser.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <mutex>

namespace DuiLib {

// True when every pixel of the picture is opaque. Such a picture hides whatever lies beneath it, so it is
// copied rather than blended, and what it covers is not painted first.
bool IsOpaque(HBITMAP picture)
{
    BITMAP info;
    if (!picture || !GetObject(picture, sizeof(info), &info) || info.bmWidth <= 0 || info.bmHeight <= 0)
        return false;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = info.bmWidth;
    // A negative height asks for rows from the top down.
    format.bmiHeader.biHeight = -info.bmHeight;
    format.bmiHeader.biPlanes = 1;
    // At 32 bits a row needs no padding, so the pixels can be read below as one run of width times
    // height values.
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP copy = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!copy || !bits) {
        if (copy)
            DeleteObject(copy);
        return false;
    }
    const HDC source = CreateCompatibleDC(nullptr);
    const HDC target = CreateCompatibleDC(nullptr);
    const HGDIOBJ oldSource = SelectObject(source, picture);
    const HGDIOBJ oldTarget = SelectObject(target, copy);
    const bool copied = BitBlt(target, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY) != FALSE;
    // Both bitmaps are taken out of their DCs before the DCs go, which leaves the caller's picture
    // free to be selected elsewhere.
    SelectObject(source, oldSource);
    SelectObject(target, oldTarget);
    DeleteDC(source);
    DeleteDC(target);
    const auto* pixels = static_cast<const uint32_t*>(bits);
    const size_t count = static_cast<size_t>(info.bmWidth) * static_cast<size_t>(info.bmHeight);
    // Alpha is the top byte: 0xFF102030 passes, while a single 0x80102030 makes the whole picture
    // count as not opaque. The pixels must be read before the copy is deleted, as that frees their
    // memory.
    const bool opaque = copied && std::all_of(pixels, pixels + count, [](uint32_t pixel) { return (pixel >> 24) == 0xFF; });
    DeleteObject(copy);
    return opaque;
}

// A skin picture as decoded from its file, with what tells that the file changed since.
struct DecodedPicture
{
    // Takes ownership of the bitmap, which may be null when loading failed. The size then stays 0
    // by 0 and IsShown is false, so callers get an object to ask rather than a null pointer.
    DecodedPicture(HBITMAP decoded, const SkinFileStamp& file)
        : bitmap(decoded), stamp(file), opaque(IsOpaque(decoded))
    {
        BITMAP info{};
        if (bitmap && GetObject(bitmap, sizeof(info), &info)) {
            width = info.bmWidth;
            height = info.bmHeight;
        }
    }
    ~DecodedPicture()
    {
        if (bitmap)
            DeleteObject(bitmap);
    }
    // A copy would delete the same bitmap a second time.
    DecodedPicture(const DecodedPicture&) = delete;
    DecodedPicture& operator=(const DecodedPicture&) = delete;

    bool IsShown() const { return bitmap && width > 0 && height > 0; }

    const HBITMAP bitmap;
    const SkinFileStamp stamp;
    const bool opaque;
    int width = 0;
    int height = 0;
};

namespace {

HINSTANCE g_instance = nullptr;
CDuiString& ResourcePath()
{
    // Built at the first call, so the path can be set even while other static objects are still
    // being constructed.
    static CDuiString path;
    return path;
}

bool IsAbsolutePath(const CDuiString& path)
{
    // "/a.png", "\a.png" and "C:\a.png" count as absolute; "img/a.png" does not and is looked up
    // in the image folder.
    return (!path.IsEmpty() && (path[0] == L'/' || path[0] == L'\\')) ||
           (path.GetLength() > 1 && path[1] == L':');
}

std::wstring KeyOf(const CDuiString& path)
{
    // "Skins/Main.PNG" and "skins\main.png" both give "skins\main.png", so different spellings of
    // a path share one decoded picture.
    std::wstring key = path.str();
    std::transform(key.begin(), key.end(), key.begin(), [](wchar_t ch) {
        return ch == L'/' ? L'\\' : static_cast<wchar_t>(std::towlower(ch));
    });
    return key;
}

// Decoding a picture costs far more than painting it, so every window shares the pictures already
// decoded. A file that is gone, replaced or rewritten since is read again.
std::shared_ptr<const DecodedPicture> SharedPicture(const CDuiString& path, const std::wstring& key)
{
    static std::mutex lock;
    // Kept to the end of the process: freeing it after the drawing layer is gone would touch freed handles.
    static auto& pictures = *new std::map<std::wstring, std::shared_ptr<const DecodedPicture>>;
    CDuiString native = path;
    native.Replace(L'\\', L'/');
    SkinFileStamp file;
    const bool found = file.Read(native.ToUtf8());
    const std::lock_guard<std::mutex> guard(lock);
    if (const auto it = pictures.find(key); it != pictures.end()) {
        // The cached picture is reused only while the file exists with the same stamp. Erasing an
        // outdated one drops only the map's share; managers that still show it keep it alive
        // through their own pointers.
        if (found && it->second->stamp == file)
            return it->second;
        pictures.erase(it);
    }
    // Decoding happens under the lock, so two threads asking for the same picture do not both
    // decode it.
    auto picture = std::make_shared<const DecodedPicture>(
        static_cast<HBITMAP>(
            LoadImage(nullptr, path.GetString(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)),
        file);
    // A failed load is returned but not kept here, so the next manager to ask tries the file
    // again.
    if (found && picture->bitmap)
        pictures[key] = picture;
    return picture;
}

void CollectOptions(CControlUI* control, const CDuiString& group, std::vector<COptionUI*>& options)
{
    // A null control fails both casts, so an empty tree gives no options. Matches are appended in
    // tree order, parents before their children.
    if (auto* option = dynamic_cast<COptionUI*>(control); option && option->GetGroup() == group)
        options.push_back(option);
    if (auto* container = dynamic_cast<CContainerUI*>(control))
        for (int i = 0; i < container->GetCount(); ++i)
            CollectOptions(container->GetItemAt(i), group, options);
}

POINT PointOf(LPARAM lParam)
{
    // The halves are signed: with the mouse captured, a pointer left of the window sends 0xFFFB,
    // which must become -5 and not 65531.
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

} // namespace

CPaintManagerUI::CPaintManagerUI()
{
    LOGFONTW font;
    // A negative height sets the character height; a positive one would set the cell height.
    font.lfHeight = -12;
    m_defaultFont = CreateFontIndirect(&font);
}

CPaintManagerUI::~CPaintManagerUI()
{
    // The controls were given this manager, so they go first, while its fonts and DC still exist.
    m_root.reset();
    for (const auto& [id, font] : m_fonts)
        DeleteObject(font);
    DeleteObject(m_defaultFont);
    if (m_measureDC)
        DeleteDC(m_measureDC);
}

void CPaintManagerUI::SetInstance(HINSTANCE instance)
{
    g_instance = instance;
}

HINSTANCE CPaintManagerUI::GetInstance()
{
    return g_instance;
}

void CPaintManagerUI::SetResourcePath(const CDuiString& path)
{
    ResourcePath() = path;
    // "C:\skin" becomes "C:\skin\", so callers can append a file name directly. An empty path
    // stays empty, which GetSkinPath takes as not set.
    if (!path.IsEmpty() && path.Right(1) != L"\\" && path.Right(1) != L"/")
        ResourcePath() += L"\\";
}

CDuiString CPaintManagerUI::GetResourcePath()
{
    return ResourcePath();
}

void CPaintManagerUI::Init(HWND window)
{
    m_window = window;
}

bool CPaintManagerUI::AttachDialog(CControlUI* root)
{
    if (!root)
        return false;
    // Both may point into the old tree, which the reset below frees.
    m_hot = nullptr;
    m_pressed = nullptr;
    m_root.reset(root);
    // The manager has to be set before the layout, so the controls can reach it while they are
    // placed.
    m_root->SetManager(this, nullptr);
    Layout();
    return true;
}

CControlUI* CPaintManagerUI::FindControl(const CDuiString& name) const
{
    // An empty name finds nothing, rather than the first control without a name.
    return m_root && !name.IsEmpty() ? m_root->FindControl(name) : nullptr;
}

CControlUI* CPaintManagerUI::FindControl(POINT point) const
{
    return m_root ? m_root->FindControlAt(point) : nullptr;
}

std::vector<COptionUI*> CPaintManagerUI::GetOptionGroup(const CDuiString& group) const
{
    std::vector<COptionUI*> options;
    CollectOptions(m_root.get(), group, options);
    return options;
}

void CPaintManagerUI::AddNotifier(INotifyUI* notifier)
{
    // A notifier is listed once however often it is added, so it gets each notification once and a
    // single removal is enough.
    if (notifier && std::find(m_notifiers.begin(), m_notifiers.end(), notifier) == m_notifiers.end())
        m_notifiers.push_back(notifier);
}

void CPaintManagerUI::RemoveNotifier(INotifyUI* notifier)
{
    m_notifiers.erase(std::remove(m_notifiers.begin(), m_notifiers.end(), notifier), m_notifiers.end());
}

void CPaintManagerUI::SendNotify(CControlUI* control, const CDuiString& type, WPARAM wParam, LPARAM lParam)
{
    TNotifyUI msg;
    msg.sType = type;
    msg.pSender = control;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // The point is where the cursor is now, not where the message that led here was sent. It is in
    // client coordinates when there is a window, else in screen coordinates.
    GetCursorPos(&msg.ptMouse);
    if (m_window)
        ScreenToClient(m_window, &msg.ptMouse);
    // A notifier may close the window; the list is copied so the loop does not run over a changed one.
    const std::vector<INotifyUI*> notifiers = m_notifiers;
    for (INotifyUI* notifier : notifiers)
        notifier->Notify(msg);
}

void CPaintManagerUI::Layout()
{
    if (!m_root)
        return;
    RECT client{};
    if (m_window)
        GetClientRect(m_window, &client);
    else
        client = RECT{0, 0, m_initSize.cx, m_initSize.cy};
    m_root->SetPos(client);
}

void CPaintManagerUI::NeedUpdate()
{
    // Showing or hiding one control can move others, so the whole tree is placed again before the
    // whole window is repainted.
    Layout();
    if (m_window)
        InvalidateRect(m_window, nullptr, FALSE);
}

void CPaintManagerUI::Invalidate(const RECT& rect)
{
    if (m_window)
        InvalidateRect(m_window, &rect, FALSE);
}

void CPaintManagerUI::SetPressed(CControlUI* control)
{
    // The old button is let go before the new one is pushed, so at most one looks pressed. Null
    // only releases. A control that is no button is remembered without a change of look.
    if (auto* button = dynamic_cast<CButtonUI*>(m_pressed))
        button->SetPushed(false);
    m_pressed = control;
    if (auto* button = dynamic_cast<CButtonUI*>(m_pressed))
        button->SetPushed(true);
}

bool CPaintManagerUI::MessageHandler(UINT message, WPARAM, LPARAM lParam, LRESULT& result)
{
    result = 0;
    switch (message) {
    case WM_ERASEBKGND:
        // Reports the background as erased, so it is not filled before the tree paints over it,
        // which would flicker.
        result = 1;
        return true;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // BeginPaint and EndPaint run even without a tree: they validate the window, and without
        // them WM_PAINT would keep coming.
        const HDC dc = BeginPaint(m_window, &paint);
        if (m_root)
            m_root->DoPaint(dc);
        EndPaint(m_window, &paint);
        return true;
    }
    case WM_SIZE:
        Layout();
        // Not reported as taken, so the window's default handling of the message still runs; mouse
        // moves are passed on likewise.
        return false;
    case WM_MOUSEMOVE: {
        CControlUI* at = FindControl(PointOf(lParam));
        CControlUI* hot = at && at->IsClickable() ? at : nullptr;
        // Buttons hear only of changes, not of every move within the same control.
        if (hot != m_hot) {
            if (auto* button = dynamic_cast<CButtonUI*>(m_hot))
                button->SetHot(false);
            m_hot = hot;
            if (auto* button = dynamic_cast<CButtonUI*>(m_hot))
                button->SetHot(true);
        }
        return false;
    }
    case WM_LBUTTONDOWN: {
        CControlUI* at = FindControl(PointOf(lParam));
        SetPressed(at && at->IsClickable() ? at : nullptr);
        // With the capture set, the release arrives here even when the pointer has left the window
        // by then.
        if (m_pressed)
            SetCapture(m_window);
        return m_pressed != nullptr;
    }
    case WM_LBUTTONUP: {
        // Saved before SetPressed clears the member. The state is reset before any notification
        // goes out, since a notifier may replace the tree or close the window.
        CControlUI* pressed = m_pressed;
        SetPressed(nullptr);
        if (!pressed)
            return false;
        ReleaseCapture();
        const POINT point = PointOf(lParam);
        // Releasing over another control cancels the press; the message still counts as taken.
        if (FindControl(point) != pressed)
            return true;
        if (auto* text = dynamic_cast<CTextUI*>(pressed)) {
            // A release beside the link words sends nothing, although the control as a whole is
            // clickable.
            const int link = text->LinkAt(point);
            if (link >= 0)
                SendNotify(pressed, L"link", static_cast<WPARAM>(link));
            return true;
        }
        // An option without a group toggles, while a grouped one can only be switched on by a
        // click. The state changes before "click" is sent, so notifiers read the new one.
        if (auto* option = dynamic_cast<COptionUI*>(pressed))
            option->Selected(option->GetGroup().IsEmpty() ? !option->IsSelected() : true);
        SendNotify(pressed, L"click");
        return true;
    }
    default:
        return false;
    }
}

void CPaintManagerUI::AddFont(int id, const CDuiString& face, int size, bool bold, bool underline, bool isDefault)
{
    LOGFONTW font;
    // A height of 0 would let GDI pick its own default, so sizes below 1 are taken as 1.
    font.lfHeight = -std::max(1, size);
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfUnderline = underline ? 1 : 0;
    // Longer face names are cut to 31 characters, which leaves the last place for the terminator.
    const int count = std::min(face.GetLength(), LF_FACESIZE - 1);
    std::copy_n(face.GetString(), count, font.lfFaceName);
    const HFONT created = CreateFontIndirect(&font);
    // Adding an id again replaces its font, and the old handle has to be deleted before the entry
    // is overwritten.
    if (const auto it = m_fonts.find(id); it != m_fonts.end())
        DeleteObject(it->second);
    m_fonts[id] = created;
    if (isDefault) {
        LOGFONTW copy = font;
        DeleteObject(m_defaultFont);
        // The default gets a handle of its own. Sharing the one in m_fonts would delete it twice
        // in the destructor, or leave the default dangling once that id is replaced.
        m_defaultFont = CreateFontIndirect(&copy);
    }
}

HFONT CPaintManagerUI::GetFont(int id) const
{
    const auto it = m_fonts.find(id);
    // The handle stays the manager's, so callers select it but do not delete it.
    return it != m_fonts.end() ? it->second : m_defaultFont;
}

const DecodedPicture& CPaintManagerUI::ImageOf(const CDuiString& file)
{
    // Asked for at every paint, so a window finds its pictures by the names its skin gives them.
    auto it = m_images.find(file.str());
    if (it == m_images.end()) {
        const CDuiString path = IsAbsolutePath(file) ? file : m_imageFolder + file;
        // A picture that failed to load is stored too, so it is not tried again at every paint;
        // SetImageFolder clears these entries. The pointer is never null, and the returned
        // reference holds until that clearing.
        it = m_images.emplace(file.str(), SharedPicture(path, KeyOf(path))).first;
    }
    return *it->second;
}

bool CPaintManagerUI::IsOpaqueImage(const CDuiString& file)
{
    const DecodedPicture& picture = ImageOf(file);
    // A missing picture is not opaque, since it would hide nothing of what lies beneath.
    return picture.IsShown() && picture.opaque;
}

bool CPaintManagerUI::DrawImage(HDC dc, const CDuiString& file, const RECT& rect)
{
    const DecodedPicture& picture = ImageOf(file);
    if (!picture.IsShown())
        return false;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const HDC source = CreateCompatibleDC(dc);
    // The bitmap may be shared by several windows and can be in only one DC at a time, so it is
    // selected just for this drawing and taken out right after.
    const HGDIOBJ old = SelectObject(source, picture.bitmap);
    // Blending an opaque picture at its own size gives the picture itself.
    if (picture.opaque && width == picture.width && height == picture.height) {
        BitBlt(dc, rect.left, rect.top, width, height, source, 0, 0, SRCCOPY);
    } else {
        BLENDFUNCTION blend;
        blend.AlphaFormat = AC_SRC_ALPHA;
        // Also does the stretching: a 16 by 16 picture fills a 32 by 16 rectangle at double width.
        AlphaBlend(dc, rect.left, rect.top, width, height, source, 0, 0, picture.width, picture.height, blend);
    }
    SelectObject(source, old);
    DeleteDC(source);
    return true;
}

HDC CPaintManagerUI::GetMeasureDC()
{
    // Created at first use and kept until the destructor. Callers share it, so they must put back
    // what they select, as LaidOutRuns does with its font.
    if (!m_measureDC)
        m_measureDC = CreateCompatibleDC(nullptr);
    return m_measureDC;
}

} // namespace DuiLib
