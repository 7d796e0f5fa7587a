/*
 * Answers from two sources: a fixed table of related types written in the code, and the ComType
 * table of the system database for names. Both name lookups go through TypeField.
 */
#include "maker/context/GJType_ListArray.h"

#include "maker/data/ConnectBase.h"
#include "maker/data/ConnectManager.h"

namespace {

// The statement must have one placeholder, which takes comType. Without a system connection the
// result is empty.
CString TypeField(int comType, const wchar_t* sql)
{
    CConnectBase* system = CConnectManager::Instance()->GetConnectCtrl(2);
    return system ? system->QueryString(sql, {comType}) : CString();
}

} // namespace

const std::vector<CGJType_ListArray::Group>& CGJType_ListArray::GetListArray()
{
    // Built on the first call and then shared. For type 101 the list names types 201 and 401 and
    // class 300.
    static const std::vector<Group> groups = {
        {100, {{101, L"201|401|300"}, {102, L"402|204"}, {103, L"401"}}},
        {200, {{201, L"101|300"}, {202, L"201|300"}, {203, L"401"}, {204, L"402|102"}}},
        {300, {{301, L"200|400"}, {302, L"200"}}},
        {400, {{401, L"101|201|203"}, {402, L"102|204|700"}}},
        {500, {{501, L"101"}, {502, L"101"}, {503, L"101|401"}}},
        {600, {{601, L"200|400"}}},
        {700, {{701, L"402"}, {702, L"402"}}},
    };
    return groups;
}

CString CGJType_ListArray::GetComponentName(int comType)
{
    return TypeField(comType, L"SELECT defaultname FROM ComType WHERE comtype = ?");
}

CString CGJType_ListArray::GetComTypeName(int comType)
{
    return TypeField(comType, L"SELECT name FROM ComType WHERE comtype = ?");
}
