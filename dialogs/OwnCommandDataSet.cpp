#include "dialogs/OwnCommandDataSet.h"

#include "core/GlobalConst.h"

COwnCommandDataSet::COwnCommandDataSet()
{
    InitFieldStr();
}

void COwnCommandDataSet::InitFieldStr()
{
    AddField(g_strOwnCommandId, kFieldInteger);
    AddField(g_strOwnCommandName, kFieldText);
    AddField(g_strOwnCommandCommand, kFieldText);
    AddField(g_strOwnCommandOwnCommand, kFieldText);
}

int COwnCommandDataSet::AppendRow(int id, const CString& caption, const CString& command,
                                  const CString& alias)
{
    const int row = InsertRow();
    if (id != 0)
        SetAsInteger(g_strOwnCommandId, row, id);
    SetAsString(g_strOwnCommandName, row, caption);
    SetAsString(g_strOwnCommandCommand, row, command);
    SetAsString(g_strOwnCommandOwnCommand, row, alias);
    return row;
}
