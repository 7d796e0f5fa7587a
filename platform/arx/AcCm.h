/*
 * Holds one colour as a method plus both an index and RGB parts; the method says which of them
 * counts. The setters change the method together with the value.
 */
#pragma once
// AcCmColor: an entity or layer colour, by index (0 by block, 256 by layer, 1..255 the palette)
// or by RGB value.

#include "arx/AdTypes.h"

class AcCmColor
{
public:
    enum ColorMethod {
        kByLayer = 0xC0,
        kByBlock = 0xC1,
        kByColor = 0xC2,
        kByACI = 0xC3,
        kNone = 0xC8,
    };

    AcCmColor() = default;
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 index);
    Adesk::UInt16 colorIndex() const { return m_index; }
    Acad::ErrorStatus setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue);
    Adesk::UInt8 red() const { return m_red; }
    Adesk::UInt8 green() const { return m_green; }
    Adesk::UInt8 blue() const { return m_blue; }
    ColorMethod colorMethod() const { return m_method; }
    bool isByLayer() const { return m_method == kByLayer; }
    bool isByBlock() const { return m_method == kByBlock; }
    bool operator==(const AcCmColor& other) const;
    bool operator!=(const AcCmColor& other) const { return !(*this == other); }

private:
    ColorMethod m_method = kByLayer;
    // Matches kByLayer above, so a default colour equals one set with setColorIndex(256).
    Adesk::UInt16 m_index = 256;
    // Meaningful under kByColor; setColorIndex doesn't clear them.
    Adesk::UInt8 m_red = 0;
    Adesk::UInt8 m_green = 0;
    Adesk::UInt8 m_blue = 0;
};
