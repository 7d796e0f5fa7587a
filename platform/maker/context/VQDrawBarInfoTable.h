#pragma once
// The drawer table of the component library: one row per drawer folder, item and pop-up entry, in the
// order of the drawer XML. Row ids tie them together: a folder is T*100, its items T*100+k, an item's
// pop-up entries carry the item's id * 100.

#include "maker/data/NDataModelDataSet.h"

class CVQDrawBarInfoTable : public NDataModelDataSet
{
public:
    // Read as an int; 0 is one of the module's own drawer commands.
    enum CommonMode {
        OwnCommand = 0,
        HostCommand = 1,
    };

    struct CFieldInfo
    {
        static constexpr const wchar_t* id = L"id";
        static constexpr const wchar_t* name = L"name";
        static constexpr const wchar_t* index = L"index";
        static constexpr const wchar_t* checkgj = L"checkgj";
        static constexpr const wchar_t* imageindex = L"imageindex";
        static constexpr const wchar_t* comtype = L"comtype";
        static constexpr const wchar_t* command = L"command";
        static constexpr const wchar_t* disablecomtype = L"disablecomtype";
        static constexpr const wchar_t* mode = L"mode";
        static constexpr const wchar_t* owncommand = L"owncommand";
    };

    CVQDrawBarInfoTable();

protected:
    void InitFieldStr() override;
};
