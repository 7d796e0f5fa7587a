#pragma once
// The update tip: after a project opens, a small window at the bottom right of the host's frame may
// announce a newer version.

#include "mfc/Afx.h"

class CVqUpdateTipOpr
{
public:
    // The process-wide object, made on first call.
    static CVqUpdateTipOpr* Instance();

    // Deletes the tip dialog, if any.
    void ReleaseDlg();
    bool HasTipDialog() const { return m_pTipDialog != nullptr; }

private:
    CVqUpdateTipOpr() = default;

    CWnd* m_pTipDialog = nullptr;
};
