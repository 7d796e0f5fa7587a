#pragma once
// The skin library's small shared types: its string, the notification a control sends to its window,
// and the two callbacks a window gives the library.

#include "base/String.h"
#include "base/WinTypes.h"

#include <string>

namespace DuiLib {

using CDuiString = CString;

class CControlUI;

// "windowinit" once the skin is built, "click" for a button or option, "link" for a link of a text.
struct TNotifyUI
{
    CDuiString sType;
    CControlUI* pSender = nullptr;
    POINT ptMouse;
    WPARAM wParam = 0; // "link": the index of the link under the pointer
    LPARAM lParam = 0;
};

class INotifyUI
{
public:
    virtual ~INotifyUI() = default;
    virtual void Notify(TNotifyUI& msg) = 0;
};

// Asked for each element of a skin that is not one of the library's own controls.
class IDialogBuilderCallback
{
public:
    virtual ~IDialogBuilderCallback() = default;
    virtual CControlUI* CreateControl(LPCWSTR className) = 0;
};

// What tells that a skin's file changed since it was read: its identity on the disk, its size and its
// modification time, to the nanosecond.
struct SkinFileStamp
{
    // False when the file cannot be looked at (it is gone).
    bool Read(const std::string& posixPath);
    bool operator==(const SkinFileStamp& other) const = default;

    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long seconds = 0;
    long nanoseconds = 0;
};

// "l,t,r,b" or "w,h" as a skin writes numbers; false unless exactly count integers are given.
bool ParseSkinNumbers(const CDuiString& text, int* values, int count);
// "#RRGGBB" or "#AARRGGBB" as a COLORREF; false for anything else or a transparent (00) alpha.
bool ParseSkinColor(const CDuiString& text, COLORREF& color);

} // namespace DuiLib
