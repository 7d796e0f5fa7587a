#include "dialogs/ToolsCommand.h"

#include "dialogs/Dialog_ShowGJ.h"
#include "panels/Dialog_Drawer_Property.h"
#include "panels/ShowGJBar_Control.h"

#include "maker/base/VqConfig.h"
#include "maker/cad/DocLock.h"

namespace {

// The tree the display modes work on: the floor tree while the whole-building 3D flag is set.
CDialog_ShowGJ* TreeInUse()
{
    CShowGJBar_Control* bar = GetShowGJBar();
    if (!bar)
        return nullptr;
    return GetWholeBuilding3DFlag() ? static_cast<CDialog_ShowGJ*>(bar->GetShowNewGJDlg()) : bar->GetShowGJDlg();
}

void RunMode(int mode)
{
    CDialog_ShowGJ* tree = TreeInUse();
    if (!tree)
        return;
    if (mode == 0)
        tree->ShowCurComType();
    else if (mode == 1)
        tree->ShowRelateComType();
    else if (mode == 2)
        tree->ShowAllComType();
}

} // namespace

CToolsCommand::CToolsCommand() : m_nShowGJMode(VqConfig::Instance()->GetValueI(L"SoftInfo", L"ShowGJMode", 0)) {}

void CToolsCommand::SaveShowGJMode() const
{
    VqConfig::Instance()->SetValueI(L"SoftInfo", L"ShowGJMode", m_nShowGJMode, TRUE);
}

void CToolsCommand::ReFreshShowGJ()
{
    if (m_nShowGJMode == 0 || m_nShowGJMode == 1)
        RunMode(m_nShowGJMode);
}

void CToolsCommand::ApplyShowGJMode(int mode)
{
    {
        const VqCls::cad::CDocLock lock;
        m_nShowGJMode = mode;
        RunMode(mode);
    }
    SaveShowGJMode();
}
