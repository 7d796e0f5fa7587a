#pragma once
// A push button with pictures for its normal, hot (under the pointer), pushed and disabled states, and an
// option: a button that stays selected, one of its group at a time.

#include "duilib/UILabel.h"

namespace DuiLib {

class CButtonUI : public CLabelUI
{
public:
    CDuiString GetClass() const override;
    bool SetAttribute(const CDuiString& name, const CDuiString& value, CDuiString& error) override;
    bool IsClickable() const override { return true; }

    bool IsHot() const { return m_hot; }
    void SetHot(bool hot);
    bool IsPushed() const { return m_pushed; }
    void SetPushed(bool pushed);

protected:
    void PaintContent(HDC dc) override;
    // The picture for the state the button is in, falling back to the normal one.
    virtual CDuiString StateImage() const;

private:
    CDuiString m_normalImage;
    CDuiString m_hotImage;
    CDuiString m_pushedImage;
    CDuiString m_disabledImage;
    COLORREF m_hotTextColor = 0;
    bool m_hasHotTextColor = false;
    bool m_hot = false;
    bool m_pushed = false;
};

class COptionUI : public CButtonUI
{
public:
    CDuiString GetClass() const override;
    bool SetAttribute(const CDuiString& name, const CDuiString& value, CDuiString& error) override;

    bool IsSelected() const { return m_selected; }
    // Selecting an option of a group clears the others of its group.
    void Selected(bool selected);
    const CDuiString& GetGroup() const { return m_group; }

protected:
    CDuiString StateImage() const override;

private:
    CDuiString m_selectedImage;
    CDuiString m_group;
    bool m_selected = false;
};

} // namespace DuiLib
