#pragma once
// CProjectConnectTransaction: one transaction on the project connection while it lives. Its changes are
// committed when it ends (or at Commit); Rollback drops them. Inside an enclosing transaction it does
// nothing, so the outermost one decides. A deferred one locks the database only at its first statement,
// so it costs nothing when everything it needed was at hand.

class CConnectBase;

class CProjectConnectTransaction
{
public:
    enum class Start
    {
        Immediate,
        Deferred,
    };

    explicit CProjectConnectTransaction(Start start = Start::Immediate);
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
