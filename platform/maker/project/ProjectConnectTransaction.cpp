/*
 * Ties a transaction to the life of an object. The connection is kept only if this object began
 * the transaction, so a null pointer makes Commit, Rollback and the destructor do nothing.
 */
#include "maker/project/ProjectConnectTransaction.h"

#include "maker/project/ProjectDb.h"

CProjectConnectTransaction::CProjectConnectTransaction(Start start)
{
    CConnectBase* db = MakerProject::ProjectConnection();
    if (db && !db->InTransaction() && db->BeginTransaction(start == Start::Deferred))
        m_connection = db;
}

CProjectConnectTransaction::~CProjectConnectTransaction()
{
    Commit();
}

bool CProjectConnectTransaction::Commit()
{
    if (!m_connection)
        return false;
    CConnectBase* db = m_connection;
    // Cleared before the outcome is known, so the destructor does not try a second commit.
    m_connection = nullptr;
    // The connection may have been closed meanwhile if someone ended the transaction under us.
    if (db != MakerProject::ProjectConnection() || !db->InTransaction())
        return false;
    if (db->CommitTransaction())
        return true;
    db->RollbackTransaction();
    return false;
}

void CProjectConnectTransaction::Rollback()
{
    // The pointer is compared with the current project connection before it is used, since the
    // project may have been closed meanwhile.
    if (m_connection && m_connection == MakerProject::ProjectConnection() && m_connection->InTransaction())
        m_connection->RollbackTransaction();
    m_connection = nullptr;
}
