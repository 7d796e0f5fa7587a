#pragma once
// CBuildTableBaseV2: the base of the report-table builders. It fixes where the report database lies, the
// order in which its tables are checked, dropped and rebuilt, and the report handles that tie a report
// line to its floor, component type and components: the parts joined with "##".
//
// A "#" or "\" inside a part is written with a "\" before it, so a part that holds "##" (a component
// name may) cannot split the handle; parts without either are written as they are.

#include "maker/report/ReportDBBase.h"

class CBuildTableBaseV2 : public CReportDBBase
{
public:
    static const CString m_strSpliter;
    // Non-zero: the builders write the cloud report database.
    static int m_bBuildCloudReport;

    CBuildTableBaseV2();
    ~CBuildTableBaseV2() override = default;

    // Rebuilds the tables when they need it; a builder that throws leaves no half-built table behind.
    void Build();

    virtual void DropTables();

    // "" when the first text is "error" in any case.
    static CString BuildHandle(const CString& floor, const CString& comType, const CString& part3,
                               const CString& components);
    static CString BuildHandleV2(const CString& floor, const CString& comType, const CString& part3,
                                 const CString& components, const CString& part5);
    // The first four parts of a handle of four or five parts; any other handle leaves the outs as they were.
    static void SplitHandle(const CString& handle, CString& floor, CString& comType, CString& part3,
                            CString& components);

protected:
    virtual BOOL IsNeedBuildTables();
    virtual void BuildTables() = 0;
    virtual void DropTablesIn(CReportDBBase& db) = 0;
    virtual BOOL IsNeedBuildTablesIn(CReportDBBase& db) = 0;

    static CString GetReportDbPath();
    static CString GetProjectDbPath();
};
