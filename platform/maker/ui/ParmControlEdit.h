#pragma once
// CParmControlEdit: the maker's validating edit. Its rule is a keyword of the maker's rule checker
// ("($zhengshu$)", whole numbers); a typed character the rule can never accept is not taken.

#include "base/String.h"
#include "mfc/Edit.h"

class CParmControlEdit : public CEdit
{
public:
    void SetValue(const CString& value) { SetWindowText(value); }
    CString GetValue() const;
    // The value as a whole number; FALSE when it is not one or does not fit an int.
    BOOL GetIntValue(int& value) const;
    // A whole number with nothing but blanks around it; FALSE for anything else or one that does not
    // fit an int.
    static BOOL ParseWholeNumber(CString text, int& value);
    void SetRegularExp(const CString& rule) { m_rule = rule; }
    const CString& GetRegularExp() const { return m_rule; }
    // The value the edit offers when it is emptied by the user.
    void SetAssistValue(const CString& value) { m_assist = value; }
    const CString& GetAssistValue() const { return m_assist; }

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    CString m_rule;
    CString m_assist;
};
