#include "net/VqUpdateTipOpr.h"

#include "maker/base/VQMemoryManager.h"

CVqUpdateTipOpr* CVqUpdateTipOpr::Instance()
{
    static CVqUpdateTipOpr instance;
    return &instance;
}

void CVqUpdateTipOpr::ReleaseDlg()
{
    if (!m_pTipDialog)
        return;
    if (::IsWindow(m_pTipDialog->GetSafeHwnd()))
        m_pTipDialog->DestroyWindow();
    MvDelete(m_pTipDialog);
}
