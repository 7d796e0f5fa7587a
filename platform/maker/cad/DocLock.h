#pragma once
// The maker's document lock: locks a document (the current one when none is given) for its lifetime.

class AcApDocument;

namespace VqCls::cad {

class CDocLock
{
public:
    explicit CDocLock(AcApDocument* document = nullptr);
    ~CDocLock();
    CDocLock(const CDocLock&) = delete;
    CDocLock& operator=(const CDocLock&) = delete;

    bool IsLocked() const { return m_locked; }

private:
    AcApDocument* m_document = nullptr;
    bool m_locked = false;
};

} // namespace VqCls::cad
