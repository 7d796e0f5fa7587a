#include "maker/report/ReportDBBase.h"

CReportDBBase::CReportDBBase(const CString& name) : m_db(name) {}

BOOL CReportDBBase::BeginTrans()
{
    CConnectBase* connect = GetConnect();
    return connect && connect->BeginTransaction() ? TRUE : FALSE;
}

BOOL CReportDBBase::Commit()
{
    CConnectBase* connect = GetConnect();
    return connect && connect->CommitTransaction() ? TRUE : FALSE;
}

void CReportDBBase::RollBack()
{
    CConnectBase* connect = GetConnect();
    if (connect && connect->InTransaction())
        connect->RollbackTransaction();
}
