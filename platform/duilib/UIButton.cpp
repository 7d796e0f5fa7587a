/*
 * Chooses the picture and text colour of a button or option from its state, and asks for a repaint
 * when that state changes. Skin attributes fill the fields, and names not handled here go down to
 * the base class. The setters change the state and call Invalidate; PaintContent later asks the
 * virtual StateImage for the picture, so an option replaces only that choice and inherits the
 * painting.
 */
#include "duilib/UIButton.h"

#include "duilib/UIManager.h"

namespace DuiLib {

CDuiString CButtonUI::GetClass() const
{
    return L"ButtonUI";
}

bool CButtonUI::SetAttribute(const CDuiString& name, const CDuiString& value, CDuiString& error)
{
    if (name == L"normalimage")
        m_normalImage = value;
    else if (name == L"hotimage")
        m_hotImage = value;
    else if (name == L"pushedimage")
        m_pushedImage = value;
    else if (name == L"disabledimage")
        m_disabledImage = value;
    else if (name == L"hottextcolor") {
        if (!ParseSkinColor(value, m_hotTextColor)) {
            error = L"hottextcolor \"" + value + L"\" is not a colour";
            return false;
        }
        // A separate flag is needed because a colour value of 0 is black, which a skin may ask
        // for.
        m_hasHotTextColor = true;
    } else
        return CLabelUI::SetAttribute(name, value, error);
    return true;
}

void CButtonUI::SetHot(bool hot)
{
    if (m_hot == hot)
        return;
    m_hot = hot;
    Invalidate();
}

void CButtonUI::SetPushed(bool pushed)
{
    if (m_pushed == pushed)
        return;
    m_pushed = pushed;
    Invalidate();
}

CDuiString CButtonUI::StateImage() const
{
    // The first state that both holds and has a picture wins: a button pushed and hot with no
    // pushed picture shows the hot one.
    if (!IsEnabled() && !m_disabledImage.IsEmpty())
        return m_disabledImage;
    if (m_pushed && !m_pushedImage.IsEmpty())
        return m_pushedImage;
    if (m_hot && !m_hotImage.IsEmpty())
        return m_hotImage;
    return m_normalImage;
}

void CButtonUI::PaintContent(HDC dc)
{
    const CDuiString image = StateImage();
    if (!image.IsEmpty())
        DrawSkinImage(dc, image, GetPos());
    PaintText(dc, GetText(), m_hot && m_hasHotTextColor ? m_hotTextColor : GetTextColor());
}

CDuiString COptionUI::GetClass() const
{
    return L"OptionUI";
}

bool COptionUI::SetAttribute(const CDuiString& name, const CDuiString& value, CDuiString& error)
{
    if (name == L"selectedimage")
        m_selectedImage = value;
    else if (name == L"group")
        m_group = value;
    else if (name == L"selected")
        m_selected = value == L"true";
    else
        return CButtonUI::SetAttribute(name, value, error);
    return true;
}

void COptionUI::Selected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    // The others are cleared with false, which skips this loop, so the calls go one level deep.
    if (selected && !m_group.IsEmpty() && GetManager())
        for (COptionUI* other : GetManager()->GetOptionGroup(m_group))
            if (other != this)
                other->Selected(false);
    Invalidate();
}

CDuiString COptionUI::StateImage() const
{
    // The selected picture comes before the disabled, pushed and hot ones.
    return m_selected && !m_selectedImage.IsEmpty() ? m_selectedImage : CButtonUI::StateImage();
}

} // namespace DuiLib
