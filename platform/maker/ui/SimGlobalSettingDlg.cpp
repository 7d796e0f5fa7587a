#include "maker/ui/SimGlobalSettingDlg.h"

#include "maker/base/VqConfig.h"
#include "maker/ui/ParmControlEdit.h"
#include "maker/ui/UIFunction.h"

#include <utility>

namespace {

constexpr const wchar_t* kSection = L"GlobalSet";

const std::vector<CSimGlobalSettingDlg::Page>& Pages()
{
    static const std::vector<CSimGlobalSettingDlg::Page> pages = {
        {0x1, L"工程信息", {{L"工程类别(1-4)", kSection, L"nProjectClass", 1, 4, 1}}},
        {0x2,
         L"工程特征",
         {{L"结构类型(1-6)", kSection, L"nStructType", 1, 6, 1},
          {L"安全文明类型(0-2)", L"Globe", L"nWXTEJTType", 0, 2, 0}}},
        {0x4, L"算量模式", {{L"算量模式(0清单 1定额)", kSection, L"nSLMode", 0, 1, 0}}},
        {0x8, L"楼层设置", {{L"标准层数(1-99)", kSection, L"nStandardFloors", 1, 99, 1}}},
        {0x10, L"报表设置", {{L"小数位数(0-6)", kSection, L"nReportDigits", 0, 6, 2}}},
        {0x80, L"结构特征", {{L"抗震等级(1-4)", kSection, L"nSeismicGrade", 1, 4, 2}}},
        {0x100, L"单价系数", {{L"单价系数(%)(1-1000)", kSection, L"nPriceFactor", 1, 1000, 100}}},
        {0x200, L"构件信息", {{L"编号起始值(1-9999)", kSection, L"nFirstNumber", 1, 9999, 1}}},
        {0x400, L"计算规则", {{L"扣减规则(0-2)", kSection, L"nDeductRule", 0, 2, 0}}},
        {0x800, L"计算设置", {{L"计算精度(位)(0-6)", kSection, L"nCalcDigits", 0, 6, 3}}},
        {0x1000, L"安装计算设置", {{L"损耗率(%)(0-100)", kSection, L"nLossRate", 0, 100, 0}}},
        {0x2000, L"挖孔处理", {{L"护壁厚度(mm)(0-1000)", kSection, L"nWallThickness", 0, 1000, 100}}},
        {0x4000, L"防腐刷油", {{L"刷油遍数(0-10)", kSection, L"nPaintCoats", 0, 10, 2}}},
        {0x8000, L"管道特征", {{L"保温厚度(mm)(0-500)", kSection, L"nInsulation", 0, 500, 0}}},
        {0x10000, L"外脚手架设置", {{L"立杆间距(mm)(300-2000)", kSection, L"nPoleSpacing", 300, 2000, 900}}},
        {0x20000, L"消防安全等级", {{L"安全等级(1-4)", kSection, L"nFireGrade", 1, 4, 2}}},
        {0x40000, L"按建筑面积计算", {{L"计算方式(0-1)", kSection, L"nAreaMode", 0, 1, 0}}},
        {0x80000, L"超高标准规则", {{L"超高起点(mm)(0-200000)", kSection, L"nOverHeight", 0, 200000, 3600}}},
        {0x100000, L"管道支架", {{L"支架间距(mm)(100-10000)", kSection, L"nBracketSpacing", 100, 10000, 1500}}},
        {0x200000, L"系统维护", {{L"备份份数(1-20)", kSection, L"nBackupCount", 1, 20, 3}}},
        {0x400000, L"覆盖厚度", {{L"覆盖厚度(mm)(0-1000)", kSection, L"nCoverThickness", 0, 1000, 25}}},
        {0x4000000, L"防腐层次", {{L"防腐层数(0-10)", kSection, L"nCoatLayers", 0, 10, 1}}},
    };
    return pages;
}

constexpr int kLabels[] = {IDC_STATIC_GLOBAL_SETTING_LABEL1, IDC_STATIC_GLOBAL_SETTING_LABEL2};
constexpr int kEdits[] = {IDC_EDIT_GLOBAL_SETTING_VALUE1, IDC_EDIT_GLOBAL_SETTING_VALUE2};

mvplatform::DialogControlTemplate Control(int id, const wchar_t* className, const wchar_t* text, DWORD style,
                                          int x, int y, int width, int height)
{
    mvplatform::DialogControlTemplate control;
    control.id = id;
    control.className = className;
    control.text = text;
    control.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | style;
    control.rect = RECT{x, y, x + width, y + height};
    return control;
}

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.title = L"全局设置";
        dialog.rect = RECT{0, 0, 470, 300};
        dialog.controls.push_back(Control(IDC_LIST_GLOBAL_SETTING_PAGES, L"ListBox", L"", LBS_NOTIFY | WS_BORDER | WS_VSCROLL,
                                          10, 10, 130, 240));
        dialog.controls.push_back(
            Control(IDC_STATIC_GLOBAL_SETTING_PAGE, L"Button", L"", BS_GROUPBOX, 150, 10, 310, 240));
        for (int i = 0; i < 2; ++i) {
            dialog.controls.push_back(Control(kLabels[i], L"Static", L"", SS_LEFT, 165, 40 + 36 * i, 170, 20));
            dialog.controls.push_back(
                Control(kEdits[i], L"Edit", L"", ES_AUTOHSCROLL | WS_BORDER, 340, 38 + 36 * i, 100, 22));
        }
        dialog.controls.push_back(Control(IDOK, L"Button", L"确定", BS_DEFPUSHBUTTON, 290, 262, 80, 26));
        dialog.controls.push_back(Control(IDCANCEL, L"Button", L"取消", BS_PUSHBUTTON, 380, 262, 80, 26));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_SIM_GLOBAL_SETTING, dialog);
        return true;
    }();
    (void)registered;
}

bool IsInRange(const CSimGlobalSettingDlg::Field& field, const CString& text, int& value)
{
    return CParmControlEdit::ParseWholeNumber(text, value) && value >= field.minimum && value <= field.maximum;
}

} // namespace

std::span<const CSimGlobalSettingDlg::Page> CSimGlobalSettingDlg::GetPages()
{
    return Pages();
}

int CSimGlobalSettingDlg::FindPage(int pageFlag)
{
    const auto& pages = Pages();
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].flag == pageFlag)
            return static_cast<int>(i);
    return 0;
}

CSimGlobalSettingDlg::CSimGlobalSettingDlg(int pageFlag, CWnd* parent)
    : CDialog((RegisterTemplate(), IDD_DIALOG_SIM_GLOBAL_SETTING), parent), m_page(FindPage(pageFlag))
{
}

BOOL CSimGlobalSettingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const VqConfig* config = VqConfig::Instance();
    m_values.clear();
    m_read.clear();
    for (const Page& page : Pages()) {
        std::vector<CString>& values = m_values.emplace_back();
        for (const Field& field : page.fields) {
            CString fallback;
            fallback.Format(L"%d", field.defaultValue);
            values.push_back(config->GetValue(field.section, field.key, fallback));
        }
        m_read.push_back(values);
        SendDlgItemMessage(IDC_LIST_GLOBAL_SETTING_PAGES, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(page.title));
    }
    ShowPage(m_page);
    return TRUE;
}

BOOL CSimGlobalSettingDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_LIST_GLOBAL_SETTING_PAGES && HIWORD(wParam) == LBN_SELCHANGE) {
        const int chosen = static_cast<int>(SendDlgItemMessage(IDC_LIST_GLOBAL_SETTING_PAGES, LB_GETCURSEL));
        if (chosen >= 0 && chosen != m_page) {
            // A refused value keeps its page in view, so the user sees what to mend.
            if (KeepPageValues())
                ShowPage(chosen);
            else
                SendDlgItemMessage(IDC_LIST_GLOBAL_SETTING_PAGES, LB_SETCURSEL, static_cast<WPARAM>(m_page));
        }
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CSimGlobalSettingDlg::OnOK()
{
    if (!KeepPageValues())
        return;
    // Each value is checked before any is written: a refused value leaves the file as it was.
    const auto& pages = Pages();
    std::vector<std::pair<const Field*, int>> changed;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        for (std::size_t f = 0; f < pages[p].fields.size(); ++f) {
            const Field& field = pages[p].fields[f];
            int value = 0;
            if (!IsInRange(field, m_values[p][f], value)) {
                CString text;
                text.Format(L"“%s”页的“%s”须为 %d 到 %d 之间的整数，当前为“%s”。", pages[p].title, field.label,
                            field.minimum, field.maximum, m_values[p][f].GetString());
                UIFunction::VQMessageBox(text, L"全局设置");
                ShowPage(static_cast<int>(p));
                return;
            }
            // Only what the user changed is written; the file keeps every other line as it was.
            if (m_values[p][f] != m_read[p][f])
                changed.emplace_back(&field, value);
        }
    }
    VqConfig* config = VqConfig::Instance();
    for (const auto& [field, value] : changed)
        config->SetValueI(field->section, field->key, value, FALSE);
    if (!config->WriteConfig()) {
        UIFunction::VQMessageBox(L"全局设置无法写入 " + VqConfig::GetConfigFilePath() + L"。", L"全局设置");
        return;
    }
    CDialog::OnOK();
}

bool CSimGlobalSettingDlg::KeepPageValues()
{
    const Page& page = Pages()[static_cast<std::size_t>(m_page)];
    for (std::size_t f = 0; f < page.fields.size(); ++f) {
        CString text;
        GetDlgItemText(kEdits[f], text);
        const Field& field = page.fields[f];
        int value = 0;
        if (!IsInRange(field, text, value)) {
            CString message;
            message.Format(L"“%s”须为 %d 到 %d 之间的整数。", field.label, field.minimum, field.maximum);
            UIFunction::VQMessageBox(message, L"全局设置");
            return false;
        }
        m_values[static_cast<std::size_t>(m_page)][f] = text.Trim();
    }
    return true;
}

void CSimGlobalSettingDlg::ShowPage(int page)
{
    m_page = page;
    const Page& shown = Pages()[static_cast<std::size_t>(page)];
    SendDlgItemMessage(IDC_LIST_GLOBAL_SETTING_PAGES, LB_SETCURSEL, static_cast<WPARAM>(page));
    SetDlgItemText(IDC_STATIC_GLOBAL_SETTING_PAGE, shown.title);
    for (std::size_t f = 0; f < 2; ++f) {
        const bool used = f < shown.fields.size();
        SetDlgItemText(kLabels[f], used ? shown.fields[f].label : L"");
        SetDlgItemText(kEdits[f], used ? m_values[static_cast<std::size_t>(page)][f].GetString() : L"");
        if (CWnd* label = GetDlgItem(kLabels[f]))
            label->ShowWindow(used ? SW_SHOW : SW_HIDE);
        if (CWnd* edit = GetDlgItem(kEdits[f]))
            edit->ShowWindow(used ? SW_SHOW : SW_HIDE);
    }
}
