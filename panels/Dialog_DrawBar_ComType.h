#pragma once
// The component-type strip, the drawer folder "结构建模": a class combo and a type combo at its top and
// below them the owner-drawn list of the chosen type's command items (icons, names, separators, the
// hover frame, the highlight band of the selected item and the scroll arrows); it also carries the floor
// change that the drawer's floor combo drives (saving, closing and opening the floor drawings).

#include "maker/ui/GfxOutBarCtrl.h"
#include "maker/ui/ParmControlComboBox.h"
#include "mfc/Afx.h"

#include <vector>

class CDialog_Drawer_Property;
class CImageList;

inline constexpr UINT IDC_COMBO_COMCLASS = 284;
inline constexpr UINT IDC_COMBO_COMTYPE = 285;

class CDialog_DrawBar_ComType : public CDialog
{
public:
    struct CDrawBarItem
    {
        CString name;
        CString command;
        int imageIndex = 0;
        int id = 0;
    };

    // The strip says it is folder 3 when it tells the drawer dialog of a click (code 1) or of the item
    // the pointer rests on (code 7).
    static constexpr int kStripFolder = 3;
    // The list starts below the two combos.
    static constexpr int kItemAreaTop = 60;
    static constexpr COLORREF kHighlightBand = 0xD9915C;
    static constexpr COLORREF kSeparatorColour = 0xD8D8D8;

    CDialog_DrawBar_ComType();

    void SetDrawerDialog(CDialog_Drawer_Property* drawer) { m_pDrawer = drawer; }
    // The drawer's 16-pixel icons (not owned).
    void SetImageList(CImageList* images);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;
    // A change of the system's fonts or settings measures the items again; losing the capture lets an
    // arrow go.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnDestroy() override;

    // The items of a component type from the drawer data set: 1 loaded (also for a type below 1,
    // which changes nothing), 0 for types 315 and 316, without the drawer or without the type's row.
    int LoadComTypeItems(int comType);
    const std::vector<CDrawBarItem>& GetItems() const { return m_Items; }
    int GetComType() const { return m_nComType; }
    void ClearComponentToolInfo();

    // The component classes (class type 0) or the types of a class, as the combos list them: names and
    // their numbers as value texts.
    static void GetComTypeEntries(int classType, CStringArray& names, CStringArray& values);
    // Refills the class combo from the component classes and chooses the class of the type, then the
    // type combo from the class's types (without 301, 114 and the hidden types) and chooses the type.
    void FillComTypeCombos(int comType);
    // The class combo changed: its types fill the type combo and the first is chosen. The type combo
    // changed: the type's items are loaded.
    void OnSelchangeClassCombo();
    void OnSelchangeTypeCombo();
    CParmControlComboBox& GetClassCombo() { return m_ClassCombo; }
    CParmControlComboBox& GetTypeCombo() { return m_TypeCombo; }

    // Shows a component from outside run mode 7: the drawer opens the strip's folder, the combos are set
    // to the type's class and the type (the type combo's own choice for a type below 1), the type's items
    // load, the display mode is applied again and the component list selects the type and component,
    // saving the component it leaves only when notify is not 0. 1; in run mode 7 1 and nothing is done.
    int SelectComponent(int comType, int componentId, int notify);
    // type 0: 1 and nothing changes. A class type (a multiple of 100) keeps the items; another type
    // loads its items. 0 with "请先添加构件!" when check is "1" and no component is current.
    int ReSetGJInfo(int comType, const CString& hiddenTypes, const CString& check, int disableCombos);
    // The first item whose command equals the text (without regard to case) becomes the selected one.
    void ReselCmd(const CString& command);
    // Clears the selection when the selected item has that command.
    void ClearSelectItem(const CString& command);
    int GetSelectedItem() const { return m_nSelectedItem; }
    int GetHoverItem() const { return m_nHoverItem; }
    int GetFirstVisible() const { return m_nFirstVisible; }
    // An arrow keeps its pressed look while the button that pressed it is down.
    bool IsUpArrowPressed() const { return m_bUpPressed; }
    bool IsDownArrowPressed() const { return m_bDownPressed; }
    void EnableControl(int enable);
    bool IsControlEnabled() const { return m_bEnabled; }

    // Geometry of the list, in client coordinates.
    CRect GetItemArea() const;
    CRect GetItemRect(int index) const;
    CRect GetUpArrowRect() const;
    CRect GetDownArrowRect() const;
    // 2 the shown up arrow, 3 the shown down arrow, 1 an item (index set; items with a negative image
    // index are not hit), -1 elsewhere.
    int HitTest(const CPoint& point, int& index) const;
    // The record of the notification being sent, null between notifications.
    const CGfxOutBarCtrl::NotifyRecord* GetSendingRecord() const { return m_pSending; }

    // The floor change for a floor id text: 1 switched (or already current), 0 refused or failed with
    // the current floor and drawings as they were.
    int ChangeFloor(const CString& floorText);
    int ChangeFloorDrawing(int flag);
    int OpenFloorDrawing(int floorId, int flag);
    CString GetFloorText() const { return m_strFloor; }

    int GetIsCanChangeFloor() const { return m_nCanChangeFloor; }
    void SetIsCanChangeFloor(int canChange) { m_nCanChangeFloor = canChange; }

private:
    CGfxOutBarCtrl* OutBar() const;
    // The items' sizes and their tops below the item area's top (unscrolled), measured once for the
    // items, the icons, the font and the folder bar's spacing they were measured with.
    void MeasureItems() const;
    void ForgetItemSizes() { m_itemSizes.clear(); }
    CSize GetItemSize(int index) const;
    void ReleaseArrows();
    // The last item whose rectangle ends inside the item area.
    int GetLastVisible() const;
    void DrawItem(CDC& dc, int index);
    void SetHoverItem(int index);
    void NotifyDrawer(int code, int index);
    void FillTypeCombo(int classType, int comType);

    CParmControlComboBox m_TypeCombo;
    CParmControlComboBox m_ClassCombo;
    CImageList* m_pImageList = nullptr;
    CDialog_Drawer_Property* m_pDrawer = nullptr;
    std::vector<CDrawBarItem> m_Items;
    int m_nSelectedItem = -1;
    int m_nHoverItem = -1;
    int m_nFirstVisible = 0;
    bool m_bUpArrow = false;
    bool m_bDownArrow = false;
    bool m_bUpPressed = false;
    bool m_bDownPressed = false;
    mutable std::vector<CSize> m_itemSizes;
    mutable std::vector<int> m_itemTops;
    mutable int m_measuredSpacing = 0;
    CStringArray m_HiddenTypes;
    CString m_strClass;
    CString m_strType;
    CString m_strFloor;
    int m_nComType = 0;
    bool m_bEnabled = true;
    int m_nCanChangeFloor = 1;
    const CGfxOutBarCtrl::NotifyRecord* m_pSending = nullptr;
};
