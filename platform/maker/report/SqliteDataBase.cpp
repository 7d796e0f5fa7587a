#include "maker/report/SqliteDataBase.h"

BOOL CSqliteDataBase::Open(const CString& name)
{
    Close();
    m_name = name;
    auto connect = std::make_unique<CConnectBase>(name, CConnectBase::OpenMode::Create);
    if (!connect->IsOpen()) {
        m_lastError = connect->GetLastError();
        return FALSE;
    }
    m_lastError.Empty();
    m_connect = std::move(connect);
    return TRUE;
}

void CSqliteDataBase::Close()
{
    m_connect.reset();
}
