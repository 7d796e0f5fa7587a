#pragma once
// CGJType_ListArray: the component library's groups of related component types, one group per class.
// Each entry names a type (or a class) and the types drawn together with it, separated by "|".

#include "base/String.h"

#include <vector>

class CGJType_ListArray
{
public:
    struct Entry
    {
        int type;
        CString related;
    };
    struct Group
    {
        int classType;
        std::vector<Entry> entries;
    };

    static const std::vector<Group>& GetListArray();
};
