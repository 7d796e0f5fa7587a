#pragma once
// CVersionString: a dotted version text ordered numerically, part by part.

#include "mfc/Afx.h"

class CVersionString
{
public:
    explicit CVersionString(CString version);
    virtual ~CVersionString() = default;

    // 1 when this version is greater, -1 when smaller, 0 when equal. A missing part counts as 0, so 1.0
    // and 1.0.0 are the same version.
    int Compare(const CVersionString& other) const;

    // The pieces of the text between separators, empty pieces included; a last piece after the final
    // separator only when it is not empty; a text without separator is its own one piece.
    static void Split(CString text, CStringArray& parts, wchar_t separator);
    // A version as a server may give it: decimal numbers joined by single dots, nothing else.
    static bool IsPlainVersion(const CString& text);

private:
    CString m_version;
};
