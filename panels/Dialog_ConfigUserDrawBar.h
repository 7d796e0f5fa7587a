#pragma once
// "自定义常用构件栏": the modal editor of the user's page of common components: the page file's entries in
// a tree list with move-up, move-down and delete buttons; OK writes the file.

#include "controls/TreeListCtrl.h"

#include "maker/ui/ImageButton.h"
#include "mfc/Afx.h"

inline constexpr UINT IDD_DIALOG_CONFIG_USERDRAWBAR = 325;
inline constexpr UINT IDC_CONFIG_USERDRAWBAR_TREE = 342;
inline constexpr UINT IDC_CONFIG_USERDRAWBAR_UP = 274;
inline constexpr UINT IDC_CONFIG_USERDRAWBAR_DOWN = 275;
inline constexpr UINT IDC_CONFIG_USERDRAWBAR_DELETE = 276;

class CDialog_ConfigUserDrawBar : public CDialog
{
public:
    explicit CDialog_ConfigUserDrawBar(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;

    void OnMoveUp();
    void OnMoveDown();
    // Takes the remembered entry out of the tree and frees it with what it holds.
    void OnDelete();
    CTreeListCtrl& GetTree() { return m_tree; }
    CImageButton& GetButton(UINT id);
    CTreeListItem* GetClickedItem() const { return m_pClickItem; }

private:
    CTreeListCtrl m_tree;
    CImageButton m_btnMoveUp;
    CImageButton m_btnMoveDown;
    CImageButton m_btnDelete;
    CTreeListItem* m_pClickItem = nullptr;
};
