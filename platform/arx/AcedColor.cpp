/*
 * Lets the UI driver choose a color as text, and maps palette indexes to RGB values.
 * acedSetColorDialogTrueColor puts the current color into a ColorDialog as text, has the driver
 * run it and parses the text left behind; the caller's color changes only after OK with a valid
 * text. ColorText and ParseColor share two forms, "r,g,b" and a plain index. acedGetRGB works
 * apart from the dialog.
 */
#include "arx/AcedColor.h"

#include "win32/UiDriver.h"
#include "win32/Windows.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace {

constexpr int kColorText = 1001;

CString ColorText(const AcCmColor& color)
{
    CString text;
    if (color.colorMethod() == AcCmColor::kByColor)
        text.Format(L"%d,%d,%d", color.red(), color.green(), color.blue());
    else
        text.Format(L"%d", static_cast<int>(color.colorIndex()));
    return text;
}

bool ParseColor(const CString& text, bool allowMetaColor, AcCmColor& color)
{
    int red = 0;
    int green = 0;
    int blue = 0;
    wchar_t tail = 0;
    // Exactly three fields mean an RGB color; the trailing %lc makes "1,2,3x" count four. Such a
    // text falls to the index form below, which meets the comma and refuses it too.
    if (std::swscanf(text.GetString(), L"%d,%d,%d%lc", &red, &green, &blue, &tail) == 3) {
        if (std::min({red, green, blue}) < 0 || std::max({red, green, blue}) > 255)
            return false;
        color.setRGB(static_cast<Adesk::UInt8>(red), static_cast<Adesk::UInt8>(green), static_cast<Adesk::UInt8>(blue));
        return true;
    }
    int index = 0;
    if (std::swscanf(text.GetString(), L"%d%lc", &index, &tail) != 1)
        return false;
    // 0 is ByBlock and 256 ByLayer, which name no color of their own, so they pass only if the
    // caller allows them.
    const bool meta = index == 0 || index == 256;
    if ((meta && !allowMetaColor) || index < 0 || index > 256)
        return false;
    color.setColorIndex(static_cast<Adesk::UInt16>(index));
    return true;
}

// The dialog as the UI driver works it: it has no window of its own here.
class ColorDialog : public mvplatform::UiDialog
{
public:
    explicit ColorDialog(const CString& text) : m_text(text) {}

    HWND Window() const override { return nullptr; }
    int TemplateId() const override { return 0; }
    CString ClassName() const override { return L"AcCmColorDialog"; }
    CString Title() const override { return L"选择颜色"; }
    bool HasControl(int id) const override { return id == kColorText; }
    bool SetControlValue(int id, const CString& value) override
    {
        if (id != kColorText)
            return false;
        m_text = value;
        return true;
    }
    CString GetControlValue(int id) const override { return id == kColorText ? m_text : CString(); }
    bool Press(int id) override
    {
        if (id != IDOK && id != IDCANCEL)
            return false;
        m_result = id;
        return true;
    }
    bool IsEnded() const override { return m_result != 0; }
    int Result() const { return m_result; }

private:
    CString m_text;
    // 0 while the dialog is open, then IDOK or IDCANCEL; both are nonzero, so the value also tells
    // that it ended.
    int m_result = 0;
};

} // namespace

Adesk::Boolean acedSetColorDialogTrueColor(AcCmColor& color, Adesk::Boolean allowMetaColor, const AcCmColor&, int)
{
    ColorDialog dialog(ColorText(color));
    mvplatform::GetUiDriver().RunDialog(dialog);
    if (dialog.Result() != IDOK)
        return false;
    AcCmColor chosen;
    if (!ParseColor(dialog.GetControlValue(kColorText), allowMetaColor, chosen))
        return false;
    color = chosen;
    return true;
}

// The palette indexes 1 to 9 as the host shows them; the others by their hue ring.
DWORD acedGetRGB(int color)
{
    static const COLORREF kFirst[] = {RGB(255, 0, 0),     RGB(255, 255, 0),   RGB(0, 255, 0),
                                      RGB(0, 255, 255),   RGB(0, 0, 255),     RGB(255, 0, 255),
                                      RGB(255, 255, 255), RGB(128, 128, 128), RGB(192, 192, 192)};
    if (color >= 1 && color <= 9)
        return kFirst[color - 1];
    if (color >= 250 && color <= 255) {
        const int grey = 51 + (color - 250) * 41;
        return RGB(grey, grey, grey);
    }
    if (color < 10 || color > 249)
        return RGB(255, 255, 255);
    // color / 10 picks one of 24 hues, 15 degrees apart, with red at 10 to 19. An odd last digit
    // darkens to 0.65, and each further pair of digits takes off another fifth. Color 95 has hue
    // 120, light 0.65 and fade 0.6, which gives RGB(0, 99, 0).
    const double hue = (color / 10 - 1) * 15.0;
    const double light = (color % 2 == 0) ? 1.0 : 0.65;
    const double fade = 1.0 - ((color % 10) / 2) * 0.2;
    auto channel = [&](double offset) {
        const double h = std::fmod(hue + offset, 360.0);
        // Full within 60 degrees of the channel's own hue, zero from 120 to 240, sloped between.
        // The offsets 240 and 120 turn the curve to green and blue. Color 20 has hue 15, so green
        // is (255 - 240) / 60 = 0.25 and the result RGB(255, 64, 0).
        double v = h < 60 ? 1 : h < 120 ? (120 - h) / 60 : h < 240 ? 0 : h < 300 ? (h - 240) / 60 : 1;
        v *= light * fade;
        return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    return RGB(channel(0), channel(240), channel(120));
}
