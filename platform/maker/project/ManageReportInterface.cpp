/*
 * Holds an open flag for each of the two reports and a count of data sources, shared by the whole
 * process. Opening, closing and the direct setters write the same flags, so the last call wins.
 * Closing a report leaves the count alone; only RemoveAllDataSource resets it.
 */
#include "maker/project/ManageReportInterface.h"

namespace
{
int g_ylOpen = 0;
int g_fcOpen = 0;
int g_dataSources = 0;
} // namespace

void CManageReportInterface::OpenYlReport()
{
    g_ylOpen = 1;
}

void CManageReportInterface::OpenFcReport()
{
    g_fcOpen = 1;
}

void CManageReportInterface::CloseYlReport()
{
    g_ylOpen = 0;
}

void CManageReportInterface::CloseFcReport()
{
    g_fcOpen = 0;
}

void CManageReportInterface::AddDataSource()
{
    ++g_dataSources;
}

void CManageReportInterface::RemoveAllDataSource()
{
    g_dataSources = 0;
}

void CManageReportInterface::SetYlReportHasOpen(int open)
{
    g_ylOpen = open;
}

void CManageReportInterface::SetFcReportHasOpen(int open)
{
    g_fcOpen = open;
}

int CManageReportInterface::GetYlReportHasOpen()
{
    return g_ylOpen;
}

int CManageReportInterface::GetFcReportHasOpen()
{
    return g_fcOpen;
}

int CManageReportInterface::GetDataSourceCount()
{
    return g_dataSources;
}
