/*
 * Keeps the colour method in step with the value last set, and compares colours by the fields that
 * method uses.
 */
#include "arx/AcCm.h"

Acad::ErrorStatus AcCmColor::setColorIndex(Adesk::UInt16 index)
{
    if (index > 257)
        return Acad::eInvalidInput;
    m_index = index;
    m_method = index == 256 ? kByLayer : index == 0 ? kByBlock : kByACI;
    return Acad::eOk;
}

Acad::ErrorStatus AcCmColor::setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue)
{
    m_method = kByColor;
    m_red = red;
    m_green = green;
    m_blue = blue;
    return Acad::eOk;
}

bool AcCmColor::operator==(const AcCmColor& other) const
{
    if (m_method != other.m_method)
        return false;
    // setRGB leaves the old m_index in place, so RGB colours are compared without it.
    if (m_method == kByColor)
        return m_red == other.m_red && m_green == other.m_green && m_blue == other.m_blue;
    return m_index == other.m_index;
}
