#include "maker/project/VqBimComIdOpr.h"

#include "maker/project/AccessProject_ComponentsTable.h"
#include "maker/project/ProjectCodeOpr.h"

#include <algorithm>
#include <cwchar>

namespace
{
constexpr const wchar_t* kMaxComId = L"MaxComId";
int g_maxComId = 0;
} // namespace

void CVqBimComIdOpr::InitMaxComId()
{
    CString stored;
    int mark = 0;
    if (CProjectCodeOpr::GetCode(kMaxComId, stored))
        mark = static_cast<int>(std::wcstol(stored.GetString(), nullptr, 10));
    g_maxComId = std::max(mark, CAccessProject_ComponentsTable::GetMaxComId());
}

int CVqBimComIdOpr::GetNewComId()
{
    // A project database written by someone else may hold higher ids than the mark.
    g_maxComId = std::max(g_maxComId, CAccessProject_ComponentsTable::GetMaxComId());
    return ++g_maxComId;
}

int CVqBimComIdOpr::GetMaxComId()
{
    return g_maxComId;
}

int CVqBimComIdOpr::SaveMaxComId()
{
    CString text;
    text.Format(L"%d", g_maxComId);
    return CProjectCodeOpr::SetCode(kMaxComId, text) ? 1 : 0;
}
