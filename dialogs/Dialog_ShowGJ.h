#pragma once
// CDialog_ShowGJ: the component-type and layer display tree, a page of the display-control tab. Each
// check shows or hides the component types in 2D through the logic kernel, or switches a drawing layer
// on or off; the display commands (current, related, all; hide and show the layers of picked entities)
// work on the same tree. The floor display tree (CDialog_ShowNewGJ) is the same tree under a floor root.

#include "core/VqArray.h"
#include "arx/AcDbObject.h"
#include "maker/ui/GJType_TreeCtrl.h"

#include "mfc/Afx.h"

#include <pugixml.hpp>

#include <map>
#include <utility>
#include <vector>

constexpr int IDD_DIALOG_SHOWGJ = 252;
constexpr int IDC_TREE_SHOWGJ = 216;

// The record behind each tree item.
struct CShowGJItemInfo
{
    UINT kind = 0;
    CString name;
    CString layerName;
    UINT comType = 0;
    UINT value = 0;
    // The floor tree's items carry the floor they belong to.
    UINT floorNo = 0;
    UINT floorId = 0;
};

class CDialog_ShowGJ : public CDialog
{
public:
    enum Kind : UINT {
        kGroup = 0,
        kType = 1,
        kValue = 2,
        kClass = 3,
        kCADLayerNode = 4,
        kLayer = 5,
        kFloorRoot = 6,
        kFloor = 7,
    };
    // The whole-building floor id: the plain tree reads the whole-building display state.
    static constexpr int kWholeBuildingFloor = -1000;

    CDialog_ShowGJ();
    ~CDialog_ShowGJ() override;

    // The kind of an element of the layout by its ComType and Value attributes.
    static UINT KindOf(const CString& comType, const CString& value);

    BOOL Create(CWnd* parent);
    BOOL OnInitDialog() override;

    // Rebuilds the tree from the layout, adds the drawing's layers and reads the shown types back from
    // the drawing.
    void ReloadAllCADLayer();
    void ReleaseTreeInfo();
    // 0 (with a message) without a CAD-layer node, else 1.
    int AddCADLayerNodeInfo(const CStringArray& names, const CUIntArray& states);
    // Takes the layer items' checks from the drawing's layers.
    void UpdataShowGJ_CAD();
    int ShowGJComTypeArray(const VqArray<UINT>& types, int state);
    void ReSetAll2DLayerShowMode(int mode);
    void ShowCurComType();
    void ShowRelateComType();
    void ShowAllComType();
    void HideSelEntLayer();
    void ShowSelEntLayer();
    // Fills the parent's client area, 550 pixels high at most, 15 pixels down.
    void SetSize();
    void SetSize(const CRect& rect);

    CGJType_TreeCtrl& GetTree() { return m_tree; }
    const CShowGJItemInfo* GetItemInfo(HTREEITEM item) const;
    HTREEITEM GetCADLayerNode() const { return m_cadLayerNode; }
    // Depth-first, in pre-order: the first type item of the type (and floor, in the floor tree; 0 any).
    HTREEITEM FindTypeItem(UINT type, UINT floorId = 0) const;
    // The first item whose layer name is the name, without regard to case as the host's layers are.
    HTREEITEM FindLayerItem(const CString& name) const;
    HTREEITEM FindValueItem(UINT type, UINT value) const;
    // Checks or unchecks the value items of value 16 and 32 under the types 101, 102 and 104, applying
    // nothing.
    void SetBzShowState(int show);

    // Applies the listed items' checks to the drawing (null entries are skipped).
    void ApplyTreeCheck(const std::vector<HTREEITEM>& items);

protected:
    CDialog_ShowGJ(UINT templateId, UINT treeId, const wchar_t* className);

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;

    // Builds the items of the layout's elements under parent, each record carrying the floor.
    void BuildElements(const pugi::xml_node& first, HTREEITEM parent, UINT floorNo, UINT floorId, bool floorTree);
    HTREEITEM InsertRecord(const CShowGJItemInfo& info, const CString& text, HTREEITEM parent, int check);
    // The root element of the layout whose children become the tree's items; false (tree left empty)
    // when there is none. A layout file that is missing or not well-formed is told of.
    bool ReadLayout(pugi::xml_document& document);
    virtual void BuildTree();
    // Reads each type item's check back from its floor's drawing.
    virtual void ReBuildLayerShowInfo();
    virtual void ApplyItem(HTREEITEM item, UINT kind);
    // Shows or hides types in 2D: the plain tree on the current drawing, the floor tree on the floors.
    virtual void ShowTypes(const CUIntArray& types, const CUIntArray& floors, int flag);
    void RunClick(HTREEITEM item, const wchar_t* timingName);
    // Unchecks every item, checks the type items of the types and applies the first two top-level items.
    void ShowOnlyTypes(const std::vector<UINT>& types);

    CGJType_TreeCtrl m_tree;
    UINT m_treeId;
    CString m_className;
    HTREEITEM m_cadLayerNode = nullptr;
    // Whether the last rebuild read a well-formed layout.
    bool m_layoutRead = false;
    // Filled and emptied within one apply: type, check and floor of each type item met.
    VqArray<UINT> m_pendingTypes;
    CUIntArray m_pendingStates;
    CUIntArray m_pendingFloors;
    // The type items' (floor, type) met while building, read back from the drawing afterwards.
    std::vector<std::pair<UINT, UINT>> m_typesToRefresh;

private:
    template <typename Match> HTREEITEM FindItem(const Match& match) const;
    // Gives the layer items the on/off state of their layers in the working drawing.
    void SyncLayerItems();
    // Sets the layer items of the entities' layers to the check and lists them.
    std::vector<HTREEITEM> CheckPickedLayers(const AcDbObjectIdArray& ids, int check);
    // Every item, depth-first in pre-order.
    std::vector<HTREEITEM> AllItems() const;
};
