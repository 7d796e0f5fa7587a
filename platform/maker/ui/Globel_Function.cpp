/*
 * Runs two modal selection dialogs through MakerDialog and turns the text of their controls into
 * lists or a stored setting. Both functions follow one path: seed the controls, call DoModal, and
 * read the controls back only after IDOK. The import selection splits its text into entries and
 * looks up wildcard components in the other project's database. The column chooser cleans its list
 * before it writes it to the configuration.
 */
#include "maker/ui/Globel_Function.h"

#include "maker/base/VqConfig.h"
#include "maker/base/VqMfcFun.h"
#include "maker/data/ConnectBase.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/project/ExternProject.h"
#include "maker/ui/MakerDialog.h"
#include "maker/ui/UIFunction.h"
#include "win32/Windows.h"

namespace Globel_Function {

namespace {

constexpr int kComponents = 1001;
constexpr int kTypes = 1002;
constexpr int kSameName = 1003;

// Every component of that floor and type in the other project, as entries, in id order.
void AddAllComponents(const CString& floor, const CString& type, CStringArray& entries)
{
    // Without a connection, or when the query fails, a wildcard adds nothing and the remaining
    // entries are still read.
    CConnectBase* db = CExternManager::Connection();
    NDataModelDataSet rows;
    if (!db || !db->Query(rows, L"SELECT id FROM Components WHERE floorid = ? AND comtype = ? ORDER BY id",
                          {_wtoi(floor), _wtoi(type)}))
        return;
    // Data set rows count from 1, so the loop runs up to and including the row count.
    for (int r = 1; r <= rows.GetRowCount(); ++r)
        entries.Add(floor + L"|" + type + L"|" + rows.GetAsString(L"id", r));
}

// Splits at ";" and skips blank pieces. With components set, "3|12|*; 3|14|7" becomes "3|12|5",
// "3|12|9" and "3|14|7" if the query finds ids 5 and 9; other entries are added as they stand.
void ReadEntries(const CString& text, CStringArray& entries, bool components)
{
    CStringArray parts;
    VqMfc::Fun::SplitCString(text, L";", parts);
    for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
        CString entry = parts[i];
        entry.Trim();
        if (entry.IsEmpty())
            continue;
        CStringArray fields;
        VqMfc::Fun::SplitCString(entry, L"|", fields);
        if (components && fields.GetSize() == 3 && fields[2] == L"*")
            AddAllComponents(fields[0], fields[1], entries);
        else
            entries.Add(entry);
    }
}

} // namespace

int GetUnitProject_SelComID(int, const CString&, CStringArray& comEntries, CStringArray& typeEntries, int& sameName,
                            CUIntArray&, CUIntArray&, int&)
{
    maker::MakerDialog dialog(L"CDialog_UnitProject_Sel", L"选择导入的构件");
    dialog.AddControl(kComponents, CString());
    dialog.AddControl(kTypes, CString());
    dialog.AddControl(kSameName, FormatString(L"%d", sameName));
    if (dialog.DoModal() != IDOK)
        return 0;
    // Cleared only after IDOK, so a cancelled dialog leaves the caller's lists and sameName as
    // they were.
    comEntries.RemoveAll();
    typeEntries.RemoveAll();
    ReadEntries(dialog.GetControlValue(kComponents), comEntries, true);
    ReadEntries(dialog.GetControlValue(kTypes), typeEntries, false);
    sameName = _wtoi(dialog.GetControlValue(kSameName));
    return 1;
}

int GetResult_SelectColDlg()
{
    VqConfig* config = VqConfig::Instance();
    maker::MakerDialog dialog(L"CDialog_Result_SelectCol", L"选择显示列");
    dialog.AddControl(1001, config->GetValue(L"Result", L"ShowCols", L"构件名称,工程量,单位"));
    const int result = dialog.DoModal();
    if (result != IDOK)
        return result;
    // Names are trimmed and blank ones dropped: "A, ,B" is kept as "A,B".
    CStringArray columns;
    VqMfc::Fun::SplitCString(dialog.GetControlValue(1001), L",", columns);
    CString kept;
    for (INT_PTR i = 0; i < columns.GetSize(); ++i)
        if (!columns[i].Trim().IsEmpty())
            kept += (kept.IsEmpty() ? L"" : L",") + columns[i];
    if (kept.IsEmpty()) {
        UIFunction::VQMessageBox(L"请至少选择一列。", L"选择显示列");
        // OK was pressed, but nothing was stored, so the caller gets the cancel result.
        return IDCANCEL;
    }
    config->SetValue(L"Result", L"ShowCols", kept);
    return result;
}

} // namespace Globel_Function
