#pragma once
// CAccessProject_KcEntityTable: the project's deduction entities (which drawing entity deducts from
// which component).

#include "base/String.h"
#include "base/WinTypes.h"

class CAccessProject_KcEntityTable
{
public:
    static BOOL DeleteAllKcEntity();
    static BOOL AddKcEntity(int comId, int floorId, const CString& handle);
    static int GetRowCount();
};
