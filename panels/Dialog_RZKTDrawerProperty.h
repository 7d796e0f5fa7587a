#pragma once
// The tabbed drawer (run mode "ZODUVEV"): an image tab control whose pages come from the layout text
// "DarwBarControl" of the grid-face store: group pages of commands, the user's page of common
// components, the search page and the family-library page.

#include "controls/TabPageCtrl.h"

#include "mfc/Afx.h"

#include <vector>

class CDrawerTreePage;
class CDialog_RZKTUserDrawBar;
class CDialog_RZKTSearchDrawBar;
class CDialog_FamilyLibDrawBar;
namespace pugi {
class xml_document;
class xml_node;
}

inline constexpr UINT IDD_DIALOG_RZKT_DRAWER_PROPERTY = 321;
inline constexpr UINT IDC_RZKT_DRAWER_TAB = 337;
// The header data values of the search page and the family-library page.
inline constexpr int RZKT_SEARCH_PAGE_DATA = -100001;
inline constexpr int RZKT_FAMILYLIB_PAGE_DATA = -100002;

class CDialog_RZKTDrawerProperty : public CDialog
{
public:
    CDialog_RZKTDrawerProperty();
    ~CDialog_RZKTDrawerProperty() override;
    CDialog_RZKTDrawerProperty(const CDialog_RZKTDrawerProperty&) = delete;
    CDialog_RZKTDrawerProperty& operator=(const CDialog_RZKTDrawerProperty&) = delete;

    BOOL Create(CWnd* parent);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnOK() override {}
    void OnCancel() override {}
    // WM_USER+3335 from a group page: the item in lParam goes onto the user page.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // The top element of the layout text "DarwBarControl" (the root's first child element), parsed into
    // doc; empty for a missing or malformed text.
    static pugi::xml_node LoadLayoutText(pugi::xml_document& doc);
    // Builds the pages from the layout text; the number of pages built.
    int LoadDrawBarConfig();
    // Shows the page and item of a component of typeId (classId is its class); a family's component also
    // selects its family-library record.
    void SelComponentPage(int classId, int typeId, int componentId);
    // Shows the search page with what holds the text (the drawer's search box).
    void SearchItems(const CString& text);
    void ReloadFamilyLib();
    void ClearFamilyLib();
    // 1 when the family-library page is there and shown, else 0.
    int IsFamilyLibVisible() const;
    // Gives a component the attributes of the family with that record id.
    void WriteFamilyAttributes(int componentId, int familyLibId);

    CTabPageCtrl& GetTabCtrl() { return m_tabCtrl; }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CDialog_RZKTUserDrawBar* GetUserPage() const { return m_pUserDrawBar; }
    CDialog_RZKTSearchDrawBar* GetSearchPage() const { return m_pSearchDrawBar; }
    CDialog_FamilyLibDrawBar* GetFamilyLibPage() const { return m_pFamilyLibDrawBar; }

private:
    // Adds a made page under its header; a page whose header cannot be made is destroyed and forgotten.
    // The header's index, or -1.
    int AddPageHeader(CDrawerTreePage*& page, const pugi::xml_node& element);
    void DestroyPage(CDrawerTreePage*& page);
    // Clears the member that names the page, before it is freed.
    void ForgetPage(const CDrawerTreePage* page);

    CTabPageCtrl m_tabCtrl;
    CDialog_RZKTUserDrawBar* m_pUserDrawBar = nullptr;
    CDialog_RZKTSearchDrawBar* m_pSearchDrawBar = nullptr;
    CDialog_FamilyLibDrawBar* m_pFamilyLibDrawBar = nullptr;
    // Every page under a header, in header order; each header owns its page and frees it with the tab
    // control.
    std::vector<CDrawerTreePage*> m_pages;
};
