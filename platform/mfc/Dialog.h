#pragma once
// CDialog: a dialog made from a template the module registered (mvplatform::RegisterDialogTemplate).
// Create makes it modeless; DoModal makes it, lets the UI driver work it (set controls, press a button),
// and returns the result given to EndDialog.

#include "mfc/DataExchange.h"
#include "mfc/Wnd.h"

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    explicit CDialog(LPCTSTR templateName, CWnd* parent = nullptr);
    ~CDialog() override;

    // Modeless; FALSE when the template is missing.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    virtual BOOL Create(LPCTSTR templateName, CWnd* parent = nullptr);
    // IDOK, IDCANCEL or what EndDialog was given; -1 when the dialog cannot be made.
    virtual INT_PTR DoModal();
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* dx);
    // Moves values between the controls and the members (TRUE: from the controls); FALSE when a
    // DDX/DDV routine failed.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void SetDefID(UINT id);
    DWORD GetDefID() const;
    void MapDialogRect(LPRECT rect) const;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;

    UINT m_nIDHelp = 0;
    UINT m_nIDTemplate = 0;
    LPCTSTR m_lpszTemplateName = nullptr;
    CWnd* m_pParentWnd = nullptr;

protected:
    BOOL CreateFromTemplate(CWnd* parent);
    bool IsModal() const { return m_modal; }

private:
    bool m_modal = false;
    UINT m_defId = IDOK;
};
