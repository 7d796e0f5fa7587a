#pragma once
// COwnCommandDataSet: the rows of the user command aliases dialog, one per menu entry or drawer item:
// ID (1 for a menu row, unset for a drawer row), the caption, the command and its stored alias.

#include "maker/data/NDataModelDataSet.h"

class COwnCommandDataSet : public NDataModelDataSet
{
public:
    COwnCommandDataSet();

    // Appends a row; id 0 leaves ID unset.
    int AppendRow(int id, const CString& caption, const CString& command, const CString& alias);

protected:
    void InitFieldStr() override;
};
