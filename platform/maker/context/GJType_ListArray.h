#pragma once
// CGJType_ListArray: the component library's groups of related component types, one group per class
// (each entry names a type (or a class) and the types drawn together with it, separated by "|"), and the
// component types of the system database (slot 2) by number: the type's name and the base of its
// components' default names.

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
    // The base of a new component's name ("KZ" for a frame column); empty for an unknown type.
    static CString GetComponentName(int comType);
    // The type's own name ("框架柱"); empty for an unknown type.
    static CString GetComTypeName(int comType);
};
