#pragma once
// Controls that hold controls. A plain container gives each child its whole inner rectangle (or the
// child's fixed size at its top-left); a vertical layout stacks its children from the top, a horizontal
// one from the left, each taking its fixed height (width) and the children without one sharing what is
// left. Floating children sit at their "pos" inside the container whatever the layout.

#include "duilib/UIControl.h"

#include <memory>
#include <vector>

namespace DuiLib {

class CContainerUI : public CControlUI
{
public:
    CDuiString GetClass() const override;
    // Takes ownership.
    void Add(CControlUI* control);
    int GetCount() const { return static_cast<int>(m_items.size()); }
    CControlUI* GetItemAt(int index) const;

    void SetManager(CPaintManagerUI* manager, CControlUI* parent) override;
    void SetPos(const RECT& rect) override;
    bool SetAttribute(const CDuiString& name, const CDuiString& value, CDuiString& error) override;
    CControlUI* FindControl(const CDuiString& name) override;
    CControlUI* FindControlAt(POINT point) override;
    void ExcludeCovered(HDC dc, const RECT& area) const override;

protected:
    void PaintContent(HDC dc) override;
    RECT InnerRect() const;
    virtual void LayoutChildren(const RECT& inner);
    // Places a floating child at its offset inside the container; true when the child floats.
    bool PlaceFloating(CControlUI& child, const RECT& inner) const;
    // Lays the children out one after another, down (vertical) or across.
    void StackChildren(const RECT& inner, bool vertical);

private:
    std::vector<std::unique_ptr<CControlUI>> m_items;
    RECT m_inset{};
    int m_childPadding = 0;
};

class CVerticalLayoutUI : public CContainerUI
{
public:
    CDuiString GetClass() const override;

protected:
    void LayoutChildren(const RECT& inner) override;
};

class CHorizontalLayoutUI : public CContainerUI
{
public:
    CDuiString GetClass() const override;

protected:
    void LayoutChildren(const RECT& inner) override;
};

} // namespace DuiLib
