#pragma once
// The drawer dialog hosted by the drawer dock bar: the floor switch (floor, sub-level and stage
// combos), the drawer data set of folders, items and pop-up entries loaded from the components
// service's drawer XML, and the component-type strip.

#include "panels/Dialog_DrawBar_ComType.h"
#include "panels/Dialog_RZKTDrawerProperty.h"
#include "panels/IconStatic.h"

#include "maker/context/VQDrawBarInfoTable.h"
#include "maker/ui/GfxOutBarCtrl.h"
#include "maker/ui/ParmControlComboBox.h"
#include "mfc/Afx.h"
#include "mfc/GdiImageList.h"

#include <vector>

class NDataModelDataSet;

// Control ids of the floor switch.
inline constexpr UINT IDC_COMBO_FLOOR = 317;
inline constexpr UINT IDC_COMBO_LEVEL = 318;
inline constexpr UINT IDC_COMBO_STAGE = 319;
inline constexpr UINT IDC_DRAWER_OUTBAR = 501;
inline constexpr UINT IDC_EDIT_SEARCH = 332;
inline constexpr UINT IDC_STATIC_SEARCHICON = 333;
// The drawer's icons: bmp\DrawerSmall0.png to bmp\DrawerSmall266.png of the system data.
inline constexpr int kDrawerIconCount = 267;
// Command ids of the pop-up menu entries.
inline constexpr UINT ID_DRAWER_POPUP_FIRST = 34000;
inline constexpr UINT ID_DRAWER_POPUP_LAST = 34015;
// The pseudo-floor that shows the whole building in 3D.
inline constexpr int WHOLE_BUILDING_FLOOR_ID = -1000;

// 1 only while the whole building is shown in 3D in run mode 3, else 0.
int GetWholeBuilding3DFlag();
// Sets the flag and switches the display-control bar to the matching page.
void SetWholeBuilding3DFlag(int flag);
// Frees the floor status pane at unload (it is removed from the status bar first).
void ReleaseFloorStatusPane();

class CDialog_Drawer_Property : public CDialog
{
public:
    CDialog_Drawer_Property();
    ~CDialog_Drawer_Property() override;

    BOOL OnInitDialog() override;
    void OnOK() override {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    // WM_USER+1 of the folder bar: 1 item clicked, 5 folder changed, 6 and 7 right click.
    LRESULT OnOutbarNotify(WPARAM code, LPARAM data);

    // ---- drawer data ----
    // 1 loaded; 0 for an empty or malformed text, leaving the drawer without rows and folders.
    int LoadXML(const CString& xml);
    // Reloads from a new text; a text that cannot be loaded keeps the drawer as it was and gives 0.
    int ReFreshBarUI(const CString& xml);
    // Fills folder folderIndex of the folder bar (a new folder for -1) with the items of the type; 1 also
    // when the folder bar does not exist (nothing done), 0 when no folder row has id = type * 100.
    int ReBuildDrawer(int folderIndex, int type);
    NDataModelDataSet* GetDrawBarDataSet() { return m_pDrawBarDataSet; }
    // The rows of the items of folder type, in order (the folder's pop-up entries are not items).
    std::vector<int> GetFolderItemRows(int type) const;
    static std::vector<int> GetFolderItemRows(const NDataModelDataSet& rows, int type);
    const CDWordArray& GetFolderTypes() const { return m_FolderTypes; }

    int GetCommandControlInfo(const CString& command, int& comType, CString& disableComType, CString& checkGJ,
                              int& mode);
    // The same lookup on any drawer data set: the first row by command, else by alias; 0 when neither.
    static int FindCommandControlInfo(const NDataModelDataSet& rows, const CString& command, int& comType,
                                      CString& disableComType, CString& checkGJ, int& mode);
    int SetOwnCommand(CString command, CString alias);
    // Merges the aliases of Userdata\OwnCommand.ini; 0 (with a message, aliases unchanged) when the file
    // is there but cannot be opened for reading.
    int FreshOwnCommand();
    static CString GetOwnCommandIniPath();

    void SetPopupMenuMode(int flag) { m_nPopupMenuMode = flag; }
    int GetPopupMenuMode() const { return m_nPopupMenuMode; }
    int MenuItemClick(int folder, int itemId);
    // The command an item's click sends: its own, or a menu holder's first entry's. 0 (with a message)
    // when the item or the entry is not found.
    static int GetItemCommand(const NDataModelDataSet& rows, int itemId, CString& command);
    int MenuItemRBClick(int folder, int itemId);
    // Builds the pop-up entries of an item (commands and types of the last menu); 1 built, 0 not.
    int CreatePopMenu(int folder, int itemId);
    void OnPopupMenuClick(UINT menuId);
    const CStringArray& GetPopMenuCommands() const { return m_PopMenuCommands; }
    int SetDrawerSelFolder(int type);
    int GetSelFolder() const { return m_OutBar.GetSelFolder(); }
    CGfxOutBarCtrl& GetOutBar() { return m_OutBar; }
    static void DocumentGetFocus();
    // Runs a command line for the user; refused (with the message) while one of the module's commands
    // runs, or when the text is no command line.
    static int SendItemCommand(const CString& command);
    // Whether a command that works on a component of the type may run: 0 (with "请先添加构件!") when no
    // component of that type is current.
    static int CheckComponentForCommand(int type);
    // The pop-up menu's message hook: while the drawer exists, menu messages go to OnPopupMenuMsgInput,
    // which closes the menu (and swallows the move) when the pointer leaves the item the menu is for.
    static LRESULT MenuInputFilter(int code, WPARAM wParam, LPARAM lParam);
    BOOL OnPopupMenuMsgInput(MSG& msg);
    CImageList& GetSmallImgList() { return m_SmallImages; }
    CEdit& GetSearchEdit() { return m_SearchEdit; }
    CIconStatic& GetSearchIcon() { return m_SearchIcon; }

    // ---- the strip, as the command reactor drives it ----
    // Shows the strip's items for a component type (hidden types, "\"-separated, are left out of its
    // lists); 0 with "请先添加构件!" when check is "1" and no component is current, else 1. Run mode 7
    // keeps the strip and gives 0.
    int ReSetGJInfo(int comType, CString hiddenTypes, CString check, int flag);
    void ReselCmd(const CString& command);
    void ClearSelectItem(const CString& command);
    void EnableControl(int enable);

    // ---- the component list, as the facade selects in it ----
    // Shows a component in the drawer and the component list. Run mode 7: the tabbed page of the type's
    // class shows the type (a family page the component's family), then the list selects the type and
    // component, saving the component it leaves only when notify is not 0; a type below 1 names nothing
    // to show and changes nothing. Other modes: the strip's selection. 1.
    int SelUI_Component(int comType, int componentId, int notify);
    // Selects the type and component in the property bar's component list (the list's notification off
    // during the call when notify is 0); 0 when the property bar does not exist, else 1.
    int TarnSelUI_Component(int comType, int componentId, int notify);
    // Keeps the component list to the components linked to the family-library record while the family-
    // library page shows.
    void TarnSelDb(int recordId);

    // ---- floor switch ----
    int GetIsCanChangeFloor() const { return m_nCanChangeFloor; }
    void SetIsCanChangeFloor(int canChange);
    // The switch from outside: 1 switched, 0 refused (unknown floor) or failed.
    int SelchangeFloorComboBox_Logic(int floorId);
    int ReFreshFloorInfo();
    int ReShowFloorBG(int floorId);
    void SetComboBoxFloorValue(const CString& value);
    void ChangeToShowStageUI();
    // Sends the refresh message 0x8D2 to the window of every folder that another module added.
    void ReFreshDrawBar_ExternUI();
    // Lets another module add its folders (through the facade's initialiser), then puts the folders in
    // the order of the folder-type list; 0 when no initialiser answered.
    int InitExternDrawBar();
    // Other modules' tabs: none are added.
    int InitExternTabBar() { return 1; }
    // Removes every folder whose folder data is one of the types; 1.
    int DoFreeExternDrawBar(const CDWordArray& types);
    void ClearComponentToolInfo();

    void OnSelchangeFloorCombo();
    void OnSelchangeLevelCombo();
    void OnSelchangeStageCombo();
    void OnSelendcancelFloorCombo();
    void OnSelendcancelLevelCombo();
    void OnDropdownLevelCombo();

    CParmControlComboBox& GetFloorCombo() { return m_FloorCombo; }
    CParmControlColorComboBox& GetLevelCombo() { return m_LevelCombo; }
    CParmControlColorComboBox& GetStageCombo() { return m_StageCombo; }
    CDialog_DrawBar_ComType& GetDrawBarComType() { return m_DrawBarComType; }
    int GetDrawBarMode() const { return m_nDrawBarMode; }
    // The tabbed page set of run mode "ZODUVEV" (no window in the other modes).
    CDialog_RZKTDrawerProperty& GetRZKTDrawerProperty() { return m_RZKTDrawerProperty; }

private:
    // LoadXML, with the reason for the user when it fails.
    int LoadDrawerXML(const CString& xml, CString& error);
    void CreateFloorControls();
    // 267 icons from bmp\DrawerSmall%d.png, the blank icon where one is missing.
    void InitImageList();
    // Places the combos, the search box and the folder bar for the drawer mode.
    void LayOut();
    // The item whose menu opens, on the screen: a strip item or an item of the open folder.
    CRect PopupItemScreenRect() const;

    CVQDrawBarInfoTable* m_pDrawBarDataSet = nullptr;
    CGfxOutBarCtrl m_OutBar;
    CImageList m_SmallImages;
    CDialog_DrawBar_ComType m_DrawBarComType;
    CDialog_RZKTDrawerProperty m_RZKTDrawerProperty;
    CParmControlComboBox m_FloorCombo;
    CParmControlColorComboBox m_LevelCombo;
    CParmControlColorComboBox m_StageCombo;
    CEdit m_SearchEdit;
    CIconStatic m_SearchIcon;
    CStringArray m_PopMenuCommands;
    CStringArray m_PopMenuComTypes;
    int m_nDrawBarMode = 0;
    int m_nPopupMenuMode = 0;
    int m_nPopupItemIndex = -1;
    bool m_bPopupFromStrip = false;
    CPoint m_ptLastMenuMove;
    CString m_strFloor;
    CString m_strLevel = L"0";
    CDWordArray m_FolderTypes;
    int m_nCanChangeFloor = 1;
    // The construction stage chosen in run mode 7.
    int m_nCurStage = 0;
};
