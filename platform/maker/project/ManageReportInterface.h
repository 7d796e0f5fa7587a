#pragma once
// CManageReportInterface: the report windows (pre-calculation "Yl" and final "Fc") and their data sources.

class CManageReportInterface
{
public:
    static void OpenYlReport();
    static void OpenFcReport();
    static void CloseYlReport();
    static void CloseFcReport();
    static void AddDataSource();
    static void RemoveAllDataSource();
    static void SetYlReportHasOpen(int open);
    static void SetFcReportHasOpen(int open);
    static int GetYlReportHasOpen();
    static int GetFcReportHasOpen();
    static int GetDataSourceCount();
};
