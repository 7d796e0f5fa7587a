#include "maker/context/VQUI_Context.h"

#include "maker/context/SLComponentManager.h"
#include "maker/data/ConnectBase.h"
#include "maker/data/ConnectManager.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqConfig.h"
#include "maker/base/VqMfcFun.h"
#include "maker/base/XmlFileText.h"
#include "maker/ui/MakerDialog.h"
#include "maker/ui/SimGlobalSettingDlg.h"
#include "maker/ui/UIFunction.h"

namespace {

CVQUI_Context* g_instance = nullptr;

} // namespace

CVQUI_Context* CVQUI_Context::Instance()
{
    if (!g_instance) {
        g_instance = new CVQUI_Context;
        CVQMemoryManager::AddMemoryInfo(g_instance, __FILE__, __LINE__);
    }
    return g_instance;
}

void CVQUI_Context::Release()
{
    MvDelete(g_instance);
}

int CVQUI_Context::OpenProjectWizard()
{
    if (!VqConfig::Instance()->GetValueB(L"Globe", L"bShowProjectWizard", false))
        return 0;
    maker::MakerDialog wizard(L"CDialog_ProjectWizard", L"工程向导");
    return wizard.DoModal();
}

int CVQUI_Context::ShowSimGlobalSettingDlg(int pageFlag)
{
    CSimGlobalSettingDlg dialog(pageFlag);
    return static_cast<int>(dialog.DoModal());
}

int CVQUI_Context::OpenProjectTab()
{
    return ShowSimGlobalSettingDlg(0x1);
}

int CVQUI_Context::GetSearchDlg()
{
    maker::MakerDialog dialog(L"CDialog_SearchGJ", L"查找构件");
    dialog.AddControl(1001, CString());
    const int result = dialog.DoModal();
    if (result != IDOK)
        return result;
    CString name = dialog.GetControlValue(1001);
    name.Trim();
    CConnectBase* db = CConnectManager::Instance()->GetConnectCtrl(0);
    const int found =
        db && !name.IsEmpty()
            ? static_cast<int>(db->QueryInt(L"SELECT id FROM Components WHERE comname = ? ORDER BY id LIMIT 1", {name}, -1))
            : -1;
    if (found < 0) {
        UIFunction::VQMessageBox(L"没有找到构件“" + name + L"”。", L"查找构件");
        return IDCANCEL;
    }
    CSLComponentManager::Instance()->SetCurComID(found);
    return result;
}

CString CVQUI_Context::GetMorvaneXMLPath()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\界面数据\\DrawBar.xml";
}

CString CVQUI_Context::GetMorvaneXML() const
{
    return maker::ReadXmlFileText(GetMorvaneXMLPath(), L"抽屉数据文件", L"抽屉数据未读入!");
}

BOOL CVQUI_Context::GetComType_Array(int classType, CUIntArray& types, CStringArray& names) const
{
    types.RemoveAll();
    names.RemoveAll();
    CConnectBase* connection = CConnectManager::Instance()->GetConnectCtrl(2);
    if (!connection)
        return FALSE;
    NDataModelDataSet rows;
    const bool read = classType == 0
                          ? connection->Query(rows, L"SELECT classid AS id, name FROM ComClass ORDER BY classid")
                          : connection->Query(rows, L"SELECT comtype AS id, name FROM ComType WHERE classid = ? "
                                                    L"ORDER BY comtype",
                                              {classType});
    if (!read)
        return FALSE;
    for (int row = 1; row <= rows.GetRowCount(); ++row) {
        types.Add(static_cast<UINT>(rows.GetAsInteger(L"id", row)));
        names.Add(rows.GetAsString(L"name", row));
    }
    return TRUE;
}

BOOL CVQUI_Context::TransComType(int type, CUIntArray& types) const
{
    types.RemoveAll();
    if (type <= 0 || type % 100 != 0) {
        types.Add(static_cast<UINT>(type));
        return TRUE;
    }
    CStringArray names;
    return GetComType_Array(type, types, names);
}
