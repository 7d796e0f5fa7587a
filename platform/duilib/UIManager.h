#pragma once
// The paint manager of a skinned window: it owns the window's control tree, lays it out over the client
// area, paints it through the GDI layer, turns pointer input into notifications ("click" on a button or
// option, "link" on a link of a text) and holds the skin's window settings: the first size, the caption
// rectangle and the size-box margins.

#include "duilib/UIBase.h"
#include "win32/WinGdi.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace DuiLib {

class CControlUI;
class COptionUI;
struct DecodedPicture;

class CPaintManagerUI
{
public:
    CPaintManagerUI();
    ~CPaintManagerUI();
    CPaintManagerUI(const CPaintManagerUI&) = delete;
    CPaintManagerUI& operator=(const CPaintManagerUI&) = delete;

    // The module whose folder holds the skins when no resource path is set.
    static void SetInstance(HINSTANCE instance);
    static HINSTANCE GetInstance();
    // The folder of the skin files (with or without a trailing separator); where it is set, every window's
    // skin file and pictures are looked up there.
    static void SetResourcePath(const CDuiString& path);
    static CDuiString GetResourcePath();

    void Init(HWND window);
    HWND GetPaintWindow() const { return m_window; }
    // Pictures named by the skin are looked up in this folder.
    void SetImageFolder(const CDuiString& folder)
    {
        m_imageFolder = folder;
        m_images.clear();
    }

    // Takes ownership of the tree and lays it out over the client area.
    bool AttachDialog(CControlUI* root);
    CControlUI* GetRoot() const { return m_root.get(); }
    CControlUI* FindControl(const CDuiString& name) const;
    // The deepest shown control at the point of the client area, null where there is none.
    CControlUI* FindControl(POINT point) const;
    std::vector<COptionUI*> GetOptionGroup(const CDuiString& group) const;

    // Margins from the client edges in which the pointer resizes the window.
    const RECT& GetSizeBox() const { return m_sizeBox; }
    void SetSizeBox(const RECT& box) { m_sizeBox = box; }
    // As the skin gives it: left and top from the client's top-left, right from the client's right edge,
    // bottom as the caption's lower edge from the top.
    const RECT& GetCaptionRect() const { return m_caption; }
    void SetCaptionRect(const RECT& caption) { m_caption = caption; }
    SIZE GetInitSize() const { return m_initSize; }
    void SetInitSize(int cx, int cy) { m_initSize = SIZE{cx, cy}; }

    void AddNotifier(INotifyUI* notifier);
    void RemoveNotifier(INotifyUI* notifier);
    void SendNotify(CControlUI* control, const CDuiString& type, WPARAM wParam = 0, LPARAM lParam = 0);

    // Handles painting, sizing and pointer input; true when the message was taken.
    bool MessageHandler(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The layout is out of date (a control was shown or hidden): lay out and repaint.
    void NeedUpdate();
    void Invalidate(const RECT& rect);

    // Font ids as the skin numbers them; the default font answers for an id it does not have.
    void AddFont(int id, const CDuiString& face, int size, bool bold, bool underline, bool isDefault);
    HFONT GetFont(int id) const;
    // A picture of the image folder (or an absolute path) stretched over the rectangle, its alpha kept.
    // Pictures are decoded once for every window of the process; a window opened after a picture's file
    // changed decodes it again, while windows already open keep the one they showed.
    bool DrawImage(HDC dc, const CDuiString& file, const RECT& rect);
    // The picture is there and has no pixel that shows what lies beneath it.
    bool IsOpaqueImage(const CDuiString& file);
    // A DC for measuring text outside painting.
    HDC GetMeasureDC();

private:
    void Layout();
    void SetPressed(CControlUI* control);
    const DecodedPicture& ImageOf(const CDuiString& file);

    HWND m_window = nullptr;
    std::unique_ptr<CControlUI> m_root;
    CDuiString m_imageFolder;
    RECT m_sizeBox{};
    RECT m_caption{};
    SIZE m_initSize{};
    std::vector<INotifyUI*> m_notifiers;
    CControlUI* m_hot = nullptr;
    CControlUI* m_pressed = nullptr;
    std::map<int, HFONT> m_fonts;
    HFONT m_defaultFont = nullptr;
    // By the name the skin gives, in the image folder.
    std::unordered_map<std::wstring, std::shared_ptr<const DecodedPicture>> m_images;
    HDC m_measureDC = nullptr;
};

} // namespace DuiLib
