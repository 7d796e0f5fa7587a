#pragma once
// CProjectConnectTransaction: one transaction on the project connection while it lives. Its changes are
// committed when it ends (or at Commit); Rollback drops them. Inside an enclosing transaction it does
// nothing, so the outermost one decides.

class CConnectBase;

class CProjectConnectTransaction
{
public:
    CProjectConnectTransaction();
    ~CProjectConnectTransaction();
    CProjectConnectTransaction(const CProjectConnectTransaction&) = delete;
    CProjectConnectTransaction& operator=(const CProjectConnectTransaction&) = delete;

    bool IsActive() const { return m_connection != nullptr; }
    // False when the commit failed; the changes are then rolled back.
    bool Commit();
    void Rollback();

private:
    CConnectBase* m_connection = nullptr;
};
