#pragma once
// The drawer item list: the command items of one component type from the drawer data set, drawn in a
// window of the drawer's folder bar by that window (its owner), which hands it its paint, pointer-move
// and click events. It has no window of its own; other modules make it.

#include "mfc/Afx.h"
#include "mfc/Arrays.h"

class CDialog_Drawer_Property;
class CGfxOutBarCtrl;
class CImageList;
class NDataModelDataSet;

class CDrawerMenuItem
{
public:
    class CDrawBarItem
    {
    public:
        virtual ~CDrawBarItem() = default;
        CString name;
        int imageIndex = 0;
        // The data-set row id.
        int id = 0;
    };

    // Hit codes of HitTestEx.
    static constexpr int kHitNothing = -1;
    static constexpr int kHitItem = 1;
    static constexpr int kHitUpArrow = 2;
    static constexpr int kHitDownArrow = 3;
    // The owner's hover timer, and the message that tells it of a menu holder under the pointer
    // (wParam 1, lParam the item index).
    static constexpr UINT_PTR kHoverTimer = 1;
    static constexpr UINT kMenuHolderMessage = WM_USER + 1;

    CDrawerMenuItem() = default;
    CDrawerMenuItem(const CDrawerMenuItem&) = delete;
    CDrawerMenuItem& operator=(const CDrawerMenuItem&) = delete;

    virtual void DrawItems(CDC* dc);
    virtual void GetItemRect(int index, CRect& rect);
    virtual ~CDrawerMenuItem();

    // Takes the drawing area (the owner's client coordinates) and the owner; the data set and the icons
    // come from the drawer dialog above the owner. A null owner changes nothing.
    void SetMenuRect(const CRect& rect, CWnd* owner);
    void SetMorvaneDataSet(NDataModelDataSet* dataSet) { m_pDataSet = dataSet; }
    void SetSmallImageList(CImageList* images) { m_pImageList = images; }

    // The items of a component type, in place of those held: 1 filled (also for a type below 1, which
    // changes nothing), 0 without a data set, for types 315 and 316 and for a type without its row.
    int ReBuildDrawer(int type);

    void GetIconRect(int index, CRect& rect);
    // mode 1 the icon, 2 the name's text, 3 both side by side; (0, 0) for a missing item.
    CSize GetItemSize(int index, int mode);
    int GetItemSize() const { return GetItemCount(); }
    int GetItemCount() const { return static_cast<int>(m_Items.GetSize()); }
    void GetInsideRect(CRect& rect) const { rect = m_rcMenu; }
    CDrawBarItem* GetItem(int index) const;
    // The item's row id; -1 when there is no such item.
    int GetItemData(int index) const;
    // last is left as given when first is not below the count.
    void GetVisibleRange(int& first, int& last);

    int HitTestEx(const CPoint& point, int& index);
    // The owner calls it as the pointer moves.
    void HighLightMenu(const CPoint& point);
    void HighlightItem(int index, bool pressed);
    // The owner calls it on a left click.
    void ClickMenu(const CPoint& point);

    // Sends the command of the item with that row id: 1 sent, 0 refused or not found (with a message).
    int MenuItemClick(int folder, int itemId);
    // A menu holder tells the owner; an item with a command does nothing.
    void MenuItemRBClick(int index);
    // The entries of an item's pop-up menu and the item's top-right corner on the screen; 0 (with a
    // message) when the item has none.
    int GetPopMenuInfo(int index, int unused, CStringArray& names, CStringArray& commands, CStringArray& types,
                       CPoint& point);
    int GetCommandControlInfo(const CString& command, int& comType, CString& disableComType, CString& checkGJ,
                              int& mode);

    // The component list of the property bar shows the type and component (its notification off while
    // notify is 0). Returns 1.
    int ReFreshComponentBar(int type, int componentId, int notify);
    static void DocumentGetFocus();
    int FreeItems();

    int GetFirstVisible() const { return m_nFirstVisible; }
    int GetSelectedItem() const { return m_nSelected; }
    int GetHoverItem() const { return m_nHover; }
    COLORREF GetSeparatorColour() const { return m_crSeparator; }

    // The first of the owner's parent and grandparent that is the folder bar, or the drawer dialog.
    CGfxOutBarCtrl* GetOutBarCtrl() const;
    CDialog_Drawer_Property* GetMorvaneDlgCtrl() const;

private:
    void DrawItem(CDC* dc, const CRect& rect, int index, bool iconOnly);
    // The height the items before the first visible one take.
    int ScrollOffset();
    // The top of an item before the scroll offset is taken off.
    int ItemTop(int index);
    // The hovered item's frame, raised (or sunken when pressed), or its removal.
    void DrawHoverFrame(CDC& dc, int index, bool pressed, bool erase);

    CImageList* m_pImageList = nullptr;
    CArray<CDrawBarItem*> m_Items;
    NDataModelDataSet* m_pDataSet = nullptr;
    CWnd* m_pOwner = nullptr;
    CRect m_rcMenu;
    int m_nFirstVisible = 0;
    int m_nSelected = 0;
    int m_nHover = 0;
    // The item the pointer was over at its last move (-1 none), so a holder tells its owner once.
    int m_nPointed = -1;
    COLORREF m_crSeparator = 0xD8D8D8;
    bool m_bUpArrow = false;
    bool m_bDownArrow = false;
    bool m_bUpPressed = false;
    bool m_bDownPressed = false;
    CRect m_rcUpArrow;
    CRect m_rcDownArrow;
};
