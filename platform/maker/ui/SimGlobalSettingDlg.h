#pragma once
// The global settings dialog of the component services: one page a flag, each page a few whole-number
// settings of VqConfig.ini. It opens at the page of the flag it is given; the list on its left goes to
// the other pages. OK checks the page in view, then writes the values changed on any page; a value that is
// not a whole number in its page's range is refused with a message, the dialog stays open and nothing
// is written.

#include "base/String.h"
#include "mfc/Afx.h"

#include <span>
#include <vector>

constexpr int IDD_DIALOG_SIM_GLOBAL_SETTING = 9201;
constexpr int IDC_LIST_GLOBAL_SETTING_PAGES = 9202;
constexpr int IDC_STATIC_GLOBAL_SETTING_PAGE = 9203;
constexpr int IDC_STATIC_GLOBAL_SETTING_LABEL1 = 9204;
constexpr int IDC_STATIC_GLOBAL_SETTING_LABEL2 = 9205;
constexpr int IDC_EDIT_GLOBAL_SETTING_VALUE1 = 9211;
constexpr int IDC_EDIT_GLOBAL_SETTING_VALUE2 = 9212;

class CSimGlobalSettingDlg : public CDialog
{
public:
    struct Field
    {
        const wchar_t* label;
        const wchar_t* section;
        const wchar_t* key;
        int minimum;
        int maximum;
        int defaultValue;
    };
    struct Page
    {
        int flag;
        const wchar_t* title;
        std::vector<Field> fields; // one or two
    };

    // Every page, in the order of their flags.
    static std::span<const Page> GetPages();
    // The index of the page of the flag; the first page for a flag that names none.
    static int FindPage(int pageFlag);

    explicit CSimGlobalSettingDlg(int pageFlag, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The page in view.
    int GetCurrentPage() const { return m_page; }

private:
    // Takes the edits of the page in view into the values; false, with the message shown, when one is refused.
    bool KeepPageValues();
    void ShowPage(int page);

    int m_page;
    // The text of each field of each page, as read and as edited.
    std::vector<std::vector<CString>> m_values;
    std::vector<std::vector<CString>> m_read;
};
