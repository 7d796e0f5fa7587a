#pragma once
// The maker's link static: shows its text as a link and opens its address in the default browser when
// clicked.

#include "mfc/Afx.h"

class CHyperLink : public CStatic
{
public:
    // The address to open, the text shown (the address when empty) and the tooltip.
    void SetURL(const CString& url, const CString& text, const CString& tip);
    const CString& GetURL() const { return m_url; }
    const CString& GetTip() const { return m_tip; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CString m_url;
    CString m_tip;
};
