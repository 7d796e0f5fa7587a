#pragma once
// CBuildComponentReportTable: the component report of the project, one line per floor, component type
// and name with the count of its components and the report handle that leads back to them. It is what
// the report application shows and looks up from.

#include "net/BuildTableBaseV2.h"

class CBuildComponentReportTable : public CBuildTableBaseV2
{
public:
    static constexpr const wchar_t* kTable = L"ComponentReport";

protected:
    void BuildTables() override;
    void DropTablesIn(CReportDBBase& db) override;
    // Always: the report follows the project as it was saved just before.
    BOOL IsNeedBuildTablesIn(CReportDBBase& db) override;
};
